#pragma once

#include "engine/core/Clock.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Tavelorin::Server {

/// Beyond as many entries, a table of what households or accounts have done makes room.
inline constexpr size_t RecordsKept = 16384;

/// Makes room in a full table a quarter at a time, first by dropping what is forgotten, then what was touched longest
/// ago (its records' `Last`), so that a flood of new keys costs a bounded amount of memory and rarely a pass over the
/// table.
template <typename Table, typename Forgotten>
void MakeRoom(Table& table, Forgotten forgotten) {
    if (table.size() < RecordsKept) return;
    std::erase_if(table, [&](const auto& entry) { return forgotten(entry.second); });
    constexpr size_t Kept = RecordsKept * 3 / 4;
    if (table.size() <= Kept) return;
    std::vector<typename Table::iterator> entries;
    for (auto entry = table.begin(); entry != table.end(); ++entry) entries.push_back(entry);
    const auto oldest = entries.begin() + static_cast<std::ptrdiff_t>(entries.size() - Kept);
    std::ranges::nth_element(entries, oldest, {}, [](auto entry) { return entry->second.Last; });
    std::for_each(entries.begin(), oldest, [&](auto entry) { table.erase(entry); });
}

/// Refuses a request with 429 and `what`, then the wait in whole seconds, as the game shows it to the player.
[[noreturn]] void RefuseUntil(const char* what, Ticks until, Ticks now);

} // namespace Tavelorin::Server
