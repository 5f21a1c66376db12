/*
 * Builds the record of a finished stage, duel or endless run, with one factory for each mode. They
 * share a helper for the common fields and then fill in those of their own mode, while the others
 * keep their defaults. Input that is too low is raised rather than refused.
 */
#include "mahjong/MahjongMatchResultData.h"

#include <algorithm>

namespace Tavelorin::DadaradAdid {
namespace {

// Score and combo have a floor of 0, so a score of -5 is stored as 0.
MahjongMatchResultData Create(DadaradAdidMode mode, bool isWin, int score, int maxCombo) {
    return {.Mode = mode, .IsWin = isWin, .Score = std::max(0, score), .MaxCombo = std::max(0, maxCombo)};
}

} // namespace

MahjongMatchResultData MahjongMatchResultData::CreateStoryWin(int levelNumber, int stageIndex, int score,
                                                              int maxCombo) {
    auto result = Create(DadaradAdidMode::Story, true, score, maxCombo);
    // Levels and stages count from 1, whereas an endless run may end with 0 levels reached.
    result.StoryLevelNumber = std::max(1, levelNumber);
    result.StoryStageIndex = std::max(1, stageIndex);
    return result;
}

MahjongMatchResultData MahjongMatchResultData::CreateBattleResult(MahjongBattleResult battleResult, int score,
                                                                  int maxCombo, int stakePot, bool battleMvp) {
    // Only an outright win sets IsWin; a draw is told from a loss by BattleResult.
    auto result = Create(DadaradAdidMode::Battle, battleResult == MahjongBattleResult::Win, score, maxCombo);
    result.BattleResult = battleResult;
    result.BattleStakePot = std::max(0, stakePot);
    result.BattleMvp = battleMvp;
    return result;
}

MahjongMatchResultData MahjongMatchResultData::CreateEndlessResult(int reachedLevel, int score, int maxCombo,
                                                                   bool isWinLikeCompletion) {
    auto result = Create(DadaradAdidMode::Endless, isWinLikeCompletion, score, maxCombo);
    result.EndlessReachedLevel = std::max(0, reachedLevel);
    return result;
}

} // namespace Tavelorin::DadaradAdid
