#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// Two peers deal their boards from one seed and then exchange picks by spawn index, so every draw and every tie
// below must come out the same on all devices. The standard library promises neither.

namespace Tavelorin::DadaradAdid {

/// Knuth's subtractive generator, in 32-bit arithmetic that wraps. A seed and its negation give the same draws.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    std::int32_t Draw();
    /// A number from `min` up to but not including `max`.
    int Next(int min, int max);

private:
    std::array<std::int32_t, 56> state{};
    std::size_t inext = 0;
    std::size_t inextp = 21;
};

/// `seed + count * step`, wrapped into 32 bits.
constexpr std::int32_t AdvanceSeed(std::int32_t seed, int count, int step) {
    return static_cast<std::int32_t>(seed + std::int64_t{count} * step);
}

template <class T>
void Shuffle(std::vector<T>& list, std::int32_t seed) {
    SeededRandom random(seed);
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[random.Next(0, i + 1)]);
}

/// Sorts by ascending key. Equal keys keep their order, except in a list of three, which takes three fixed swaps.
template <class T, class KeyOf>
void SortByKey(std::vector<T>& list, KeyOf keyOf) {
    if (list.size() != 3) {
        std::ranges::stable_sort(list, {}, keyOf);
        return;
    }
    for (auto [a, b] : {std::pair{0, 1}, {0, 2}, {1, 2}})
        if (std::invoke(keyOf, list[b]) < std::invoke(keyOf, list[a])) std::swap(list[a], list[b]);
}

} // namespace Tavelorin::DadaradAdid
