/*
 * Adds up the stage's points in memory and, on a commit, folds them into a stored lifetime total;
 * both sums saturate instead of overflowing.
 */
#include "puzzle/board/ScoreSystem.h"

#include "engine/storage/Preferences.h"
#include "puzzle/board/ComboSystem.h"

namespace Tavelorin::DadaradAdid {

void ScoreSystem::OnCreate() {
    if (ClaimInstance(I, this)) TotalScore = Preferences::GetInt(TotalScoreKey);
}

int ScoreSystem::AddPairScore() {
    // By default the fifth pair of a streak earns 100 + 25 = 125 points.
    const int points = basePairScore + (ComboSystem::I ? ComboSystem::I->CurrentBonus() : 0);
    CurrentLevelScore = SaturatingAdd(CurrentLevelScore, points);
    return points;
}

void ScoreSystem::CommitLevelScoreToTotal() {
    TotalScore = SaturatingAdd(TotalScore, CurrentLevelScore);
    Preferences::SetInt(TotalScoreKey, TotalScore);
    Preferences::Save();
}

} // namespace Tavelorin::DadaradAdid
