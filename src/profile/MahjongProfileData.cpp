/*
 * Holds the rules for a player's mahjong record: duel counters, experience, titles and the repair
 * of loaded numbers. Duel results enter through AddWin or AddLoss, which settle the streak before
 * the shared CountMatch counts the match and raises StatsChanged. EnsureData repairs each mode's
 * record and then the totals, and raises no event.
 */
#include "profile/MahjongProfileData.h"

#include "engine/core/Strings.h"

namespace Tavelorin::DadaradAdid {

void MahjongStoryData::EnsureValid() {
    RaiseTo(1, CurrentLevel, CurrentStage, HighestUnlockedLevel, HighestUnlockedStage);
    RaiseTo(0, LevelsCompleted, StagesCompleted, BestScore, TotalScore);
}

void MahjongBattleData::AddWin(bool mvp) {
    Wins = SaturatingAdd(Wins, 1);
    WinStreak = SaturatingAdd(WinStreak, 1);
    // Runs after the streak has grown, so a new record counts at once: a streak of 4 going to 5
    // lifts a best of 4 to 5. A loss resets only the current streak.
    RaiseTo(WinStreak, BestWinStreak);
    CountMatch(mvp);
}

void MahjongBattleData::AddLoss(bool mvp) {
    Losses = SaturatingAdd(Losses, 1);
    WinStreak = 0;
    CountMatch(mvp);
}

void MahjongBattleData::CountMatch(bool mvp) {
    TotalMatches = SaturatingAdd(TotalMatches, 1);
    if (mvp) MvpCount = SaturatingAdd(MvpCount, 1);
    // Raised last, so listeners see the result, the streak and the match count in agreement.
    StatsChanged.Raise();
}

void MahjongBattleData::AddExperience(int amount) {
    if (amount <= 0) return;
    GainExperience(Level, Experience, amount);
    StatsChanged.Raise();
}

int MahjongBattleData::GetExperienceRequiredForNextLevel() const { return Saturate(ExperienceToLeave(Level)); }

int MahjongBattleData::MvpRatePercent() const {
    // The test avoids a division by zero before the first match. One MVP in 3 matches gives 33.
    return TotalMatches > 0 ? RoundToInt(static_cast<float>(MvpCount) / static_cast<float>(TotalMatches) * 100) : 0;
}

void MahjongBattleData::EnsureValid() {
    RaiseTo(0, Wins, Losses, Experience, WinStreak, BestWinStreak, RankPoints, LastStakeUsed, TotalBattleRewardEarned);
    // Has to come before the MVP clamp, which uses the total as its limit. With 3 wins, 2 losses,
    // a total of 0 and 9 MVPs, the total becomes 5 and then the MVP count 5.
    RaiseTo(SaturatingAdd(Wins, Losses), TotalMatches);
    MvpCount = Clamp(MvpCount, 0, TotalMatches);
    RaiseTo(1, Level);
    RankTier = OrElse(Trim(RankTier), UnrankedTier);
}

void MahjongEndlessData::EnsureValid() {
    RaiseTo(0, BestReachedLevel, TotalRuns, BestScore, TotalScore, LongestCombo, HighestRewardCollected);
}

bool MahjongProfileData::HasUnlockedTitle(std::string_view titleId) const {
    return !IsBlank(titleId) && std::ranges::count(UnlockedTitleIds, Trim(titleId)) > 0;
}

void MahjongProfileData::UnlockTitle(std::string_view titleId) {
    const std::string id = Trim(titleId);
    // Blank and known ids leave without an event, so TitleUnlocked is raised once for each title
    // added.
    if (id.empty() || HasUnlockedTitle(id)) return;
    UnlockedTitleIds.push_back(id);
    TitleUnlocked.Raise(id);
}

void MahjongProfileData::SetSelectedTitle(std::string_view titleId) {
    SelectedTitleId = Trim(titleId);
    SelectedTitleChanged.Raise(SelectedTitleId);
}

void MahjongProfileData::EnsureData() {
    Story.EnsureValid();
    Battle.EnsureValid();
    Endless.EnsureValid();
    RaiseTo(0, TotalMatchesPlayed, TotalWins, TotalLosses, TotalScoreAllModes);
}

} // namespace Tavelorin::DadaradAdid
