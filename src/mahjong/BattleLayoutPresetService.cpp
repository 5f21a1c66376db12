/*
 * Looks up a duel layout for any level number and announces it through events. The level is first
 * brought into the configured range, then the slots are fetched, the request is remembered if
 * wanted, and listeners are told before the slots are returned.
 */
#include "mahjong/BattleLayoutPresetService.h"

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "mahjong/LayoutPresets.h"

namespace Tavelorin::DadaradAdid {
namespace {

std::string NameOfLevel(int level) {
    static constexpr const char* names[] = {"Duel Line", "Twin Rows", "Crown",     "Fang",      "Arena",
                                            "Wings",     "Gate",      "Core Ring", "Crossfire", "Fortress"};
    // Needs a level of at least 1, which `GetLevel` ensures. Level 11 becomes "Battle Layout 11".
    return level <= std::ssize(names) ? names[level - 1] : fmt::format("Battle Layout {}", level);
}

} // namespace

void BattleLayoutPresetService::OnCreate() { ClaimInstance(I, this); }

std::vector<LayoutSlot> BattleLayoutPresetService::GetLevel(int level) {
    // Levels below the range become its first; those above wrap. With 1 to 10, level 12 gives 1 +
    // 11 % 10 = 2.
    level = MinLevel() + (std::max(level, MinLevel()) - MinLevel()) % (MaxLevel() - MinLevel() + 1);
    std::vector<LayoutSlot> slots = BattleLayoutPresets::GetByLevel(level);
    if (slots.empty()) {
        const std::string message = fmt::format("Battle layout not found for level {}", level);
        Log::Warning("[BattleLayoutPresetService] {}", message);
        LayoutLoadFailed.Raise(message);
        return slots;
    }
    if (rememberLastRequest) {
        lastLevel = level;
        lastLayoutName = NameOfLevel(level);
    }
    LayoutLoaded.Raise(level, lastLayoutName, slots);
    StateChanged.Raise(this);
    return slots;
}

} // namespace Tavelorin::DadaradAdid
