#pragma once

#include "duel/board/BattleBoardSide.h"

namespace Tavelorin::DadaradAdid {

/// What a finished duel brought the player.
struct DuelReward {
    int Gold = 0;
    int Experience = 0;
    /// The duel level afterwards.
    int Level = 1;
};

/// Books the duel into the current profile and saves it. Whichever services are missing, a winner's gold has then
/// risen by at least the reward returned.
DuelReward ApplyBattleMatchResult(bool playerWon, PerSide<int> roundWins, int experience);

} // namespace Tavelorin::DadaradAdid
