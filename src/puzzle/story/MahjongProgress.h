#pragma once

#include <string_view>

/// How far the story is unlocked on this device, whichever profile plays.
namespace Tavelorin::DadaradAdid::MahjongProgress {

inline constexpr std::string_view UnlockedLevelKey = "mahjong_unlocked_level";
inline constexpr std::string_view TutorialCompletedKey = "mahjong_tutorial_completed";

int UnlockedLevel();
void SetUnlockedLevel(int level);
/// Never lowers the unlocked level.
void UnlockNextLevel(int currentLevel);
void ResetAll();

} // namespace Tavelorin::DadaradAdid::MahjongProgress
