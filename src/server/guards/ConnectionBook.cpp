#include "server/guards/ConnectionBook.h"

namespace Tavelorin::Server {

std::optional<ConnectionBook::Id> ConnectionBook::Admit(std::string group, size_t limit, std::function<void()> cut) {
    if (perGroup[group] >= MaxPerGroup) {
        const std::optional<Id> yielding = LeastAdvanced(&group);
        if (!yielding) return std::nullopt;
        CutOff(*yielding);
    }
    if (entries.size() >= limit) {
        const std::optional<Id> yielding = LeastAdvanced(nullptr);
        if (!yielding) return std::nullopt;
        CutOff(*yielding);
    }
    ++perGroup[group];
    entries.emplace(next, Entry{.Group = std::move(group), .Cut = std::move(cut)});
    return next++;
}

bool ConnectionBook::GiveWay() {
    const std::optional<Id> yielding = LeastAdvanced(nullptr);
    if (yielding) CutOff(*yielding);
    return yielding.has_value();
}

void ConnectionBook::Hold(Id id, size_t bytes) {
    const auto entry = entries.find(id);
    if (entry == entries.end()) return;
    held = held - entry->second.Held + bytes;
    entry->second.Held = bytes;
    while (held > MaxHeldBytes) {
        const std::optional<Id> heaviest = Heaviest();
        if (!heaviest) return;
        CutOff(*heaviest);
    }
}

void ConnectionBook::MarkWhole(Id id) {
    if (const auto entry = entries.find(id); entry != entries.end()) entry->second.Whole = true;
}

void ConnectionBook::Remove(Id id) {
    const auto entry = entries.find(id);
    if (entry == entries.end()) return;
    held -= entry->second.Held;
    if (--perGroup[entry->second.Group] == 0) perGroup.erase(entry->second.Group);
    entries.erase(entry);
}

std::optional<ConnectionBook::Id> ConnectionBook::LeastAdvanced(const std::string* group) const {
    std::optional<Id> least;
    size_t leastHeld = 0;
    for (const auto& [id, entry] : entries) {
        if (entry.Whole || (group && entry.Group != *group)) continue;
        if (!least || entry.Held < leastHeld) {
            least = id;
            leastHeld = entry.Held;
        }
    }
    return least;
}

std::optional<ConnectionBook::Id> ConnectionBook::Heaviest() const {
    std::optional<Id> heaviest;
    size_t mostHeld = 0;
    for (const auto& [id, entry] : entries) {
        if (!entry.Whole && entry.Held > mostHeld) {
            heaviest = id;
            mostHeld = entry.Held;
        }
    }
    return heaviest;
}

void ConnectionBook::CutOff(Id id) {
    const std::function<void()> cut = std::move(entries.at(id).Cut);
    Remove(id);
    cut();
}

} // namespace Tavelorin::Server
