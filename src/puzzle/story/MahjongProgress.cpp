/*
 * Keeps story progress in the preferences and saves after each change.
 */
#include "puzzle/story/MahjongProgress.h"

#include "engine/core/Math.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid::MahjongProgress {

// A missing, zero or negative stored value reads as level 1.
int UnlockedLevel() { return std::max(1, Preferences::GetInt(UnlockedLevelKey, 1)); }

void SetUnlockedLevel(int level) {
    Preferences::SetInt(UnlockedLevelKey, std::max(1, level));
    Preferences::Save();
}

void UnlockNextLevel(int currentLevel) {
    // Winning level 3 opens 4; replaying 1 after that changes nothing. Saturating keeps the
    // largest int from wrapping.
    if (const int next = SaturatingAdd(currentLevel, 1); UnlockedLevel() < next) SetUnlockedLevel(next);
}

void ResetAll() {
    Preferences::Delete(TutorialCompletedKey);
    Preferences::Delete(UnlockedLevelKey);
    Preferences::Save();
}

} // namespace Tavelorin::DadaradAdid::MahjongProgress
