#pragma once

#include <string>
#include <unordered_map>

namespace Tavelorin::Server {

/// What each household holds of something bounded, such as its places in a queue. A household that holds nothing has
/// no entry, and asking about one makes none, so that a flood of new addresses that are all turned away costs nothing
/// here. `Count` adds and subtracts, and its default is nothing. Its owner locks.
template <class Count = int>
class HouseholdCounts {
public:
    Count Of(const std::string& group) const {
        const auto found = counts.find(group);
        return found == counts.end() ? Count{} : found->second;
    }
    void Add(const std::string& group, const Count& count) { counts[group] += count; }
    void Remove(const std::string& group, const Count& count) {
        const auto found = counts.find(group);
        if (found == counts.end()) return;
        found->second -= count;
        if (found->second == Count{}) counts.erase(found);
    }
    const std::unordered_map<std::string, Count>& All() const { return counts; }

private:
    std::unordered_map<std::string, Count> counts;
};

} // namespace Tavelorin::Server
