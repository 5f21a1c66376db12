#pragma once

#include "server/guards/HouseholdCounts.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tavelorin::Server {

/// The places that a count holds in a queue. A count of more than places, such as bytes beside them, gives its own.
constexpr size_t PlacesIn(int count) { return static_cast<size_t>(count); }

/// A bounded queue shared by household, so that a flood from a few addresses keeps nobody else waiting. When it is
/// full, a newcomer from a household that holds fewer places than another takes the latest waiting place of the one
/// that holds the most, which is then refused; and the earliest place of the household that holds the fewest is served
/// first, so that one who asks now and then waits for no flood. A place is held from its `Take` to its `Release`,
/// waiting or being worked, but only a waiting one gives way. Its owner locks, sets the bounds and refuses.
template <class Item, class Count = int>
class HouseholdQueue {
public:
    struct Place {
        std::string Group;
        /// What it holds; nothing for one that was counted on an earlier way through, which never gives way.
        Count Holds{};
        Item Value;
    };

    Count Of(const std::string& group) const { return counts.Of(group); }
    const Count& Total() const { return total; }
    const auto& Households() const { return counts.All(); }

    void Take(const std::string& group, const Count& count) {
        total += count;
        counts.Add(group, count);
    }
    void Release(const std::string& group, const Count& count) {
        total -= count;
        counts.Remove(group, count);
    }
    /// Its place must have been taken.
    void Wait(Place place) { waiting.push_back(std::move(place)); }

    /// The earliest waiting place of the household that holds the fewest, out of the queue but still held.
    std::optional<Place> Next() {
        const auto next =
            std::ranges::min_element(waiting, {}, [&](const Place& place) { return PlacesIn(counts.Of(place.Group)); });
        if (next == waiting.end()) return std::nullopt;
        Place place = std::move(*next);
        waiting.erase(next);
        return place;
    }

    /// Makes room for a newcomer from `group` in a full queue: takes the latest waiting places of the households that
    /// hold the most, each while it holds more places than `group` (any number, when `always`), until `fits` the total
    /// that they leave. Gives those places, released and out of the queue, to be refused; or nothing, taking none, when
    /// they cannot make room.
    template <class Fits>
    std::optional<std::vector<Place>> MakeRoom(const std::string& group, bool always, Fits fits) {
        const size_t own = PlacesIn(counts.Of(group));
        std::vector<size_t> chosen;
        HouseholdCounts<Count> giving;
        for (Count left = total; !fits(left);) {
            // Of the households alike, the one that asked last.
            std::optional<size_t> latest;
            size_t most = 0;
            for (size_t index = waiting.size(); index-- > 0;) {
                const Place& place = waiting[index];
                if (place.Group == group || place.Holds == Count{} || std::ranges::count(chosen, index) != 0) continue;
                const size_t holds = PlacesIn(counts.Of(place.Group)) - PlacesIn(giving.Of(place.Group));
                if (!latest || holds > most) latest = index, most = holds;
            }
            if (!latest || (!always && most <= own)) return std::nullopt;
            chosen.push_back(*latest);
            left -= waiting[*latest].Holds;
            giving.Add(waiting[*latest].Group, waiting[*latest].Holds);
        }
        std::ranges::sort(chosen, std::greater{});
        std::vector<Place> taken;
        for (const size_t index : chosen) {
            taken.push_back(std::move(waiting[index]));
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(index));
            Release(taken.back().Group, taken.back().Holds);
        }
        return taken;
    }

    /// Every waiting place, out of the queue but still held.
    std::deque<Place> TakeAll() { return std::exchange(waiting, {}); }

private:
    std::deque<Place> waiting;
    Count total{};
    HouseholdCounts<Count> counts;
};

} // namespace Tavelorin::Server
