#pragma once

#include "engine/core/Event.h"
#include "profile/ProfileRules.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tavelorin {
class JsonFields;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// How far the player has come in the puzzle's story.
struct MahjongStoryData {
    /// The last stage won.
    int CurrentLevel = 1;
    int CurrentStage = 1;
    int HighestUnlockedLevel = 1;
    /// Within `HighestUnlockedLevel`.
    int HighestUnlockedStage = 1;
    int LevelsCompleted = 0;
    int StagesCompleted = 0;
    int BestScore = 0;
    int TotalScore = 0;

    void EnsureValid();
    void Fields(JsonFields& field);
};

/// The player's record in duels.
struct MahjongBattleData {
    int Wins = 0;
    int Losses = 0;
    /// Draws included.
    int TotalMatches = 0;
    int MvpCount = 0;
    int Level = 1;
    /// Towards the next level.
    int Experience = 0;
    int WinStreak = 0;
    int BestWinStreak = 0;
    std::string RankTier{UnrankedTier};
    int RankPoints = 0;
    int LastStakeUsed = 0;
    int TotalBattleRewardEarned = 0;

    Event<> StatsChanged;

    void AddWin(bool mvp);
    void AddLoss(bool mvp);
    void AddExperience(int amount);
    int GetExperienceRequiredForNextLevel() const;
    int MvpRatePercent() const;

    void EnsureValid();
    void Fields(JsonFields& field);

private:
    void CountMatch(bool mvp);
};

/// The player's bests and totals in endless runs.
struct MahjongEndlessData {
    int BestReachedLevel = 0;
    int TotalRuns = 0;
    int BestScore = 0;
    int TotalScore = 0;
    int LongestCombo = 0;
    int HighestRewardCollected = 0;

    void EnsureValid();
    void Fields(JsonFields& field);
};

/// The mahjong part of a profile: titles, totals over all modes and one record for each mode.
struct MahjongProfileData {
    std::string SelectedTitleId;
    /// In the order they were unlocked.
    std::vector<std::string> UnlockedTitleIds;
    int TotalMatchesPlayed = 0;
    /// Won story stages and won duels.
    int TotalWins = 0;
    /// Lost duels only.
    int TotalLosses = 0;
    int TotalScoreAllModes = 0;
    MahjongStoryData Story;
    MahjongBattleData Battle;
    MahjongEndlessData Endless;

    Event<std::string> SelectedTitleChanged;
    Event<std::string> TitleUnlocked;

    bool HasUnlockedTitle(std::string_view titleId) const;
    void UnlockTitle(std::string_view titleId);
    /// The caller checks that the title is unlocked.
    void SetSelectedTitle(std::string_view titleId);

    void EnsureData();
    void Fields(JsonFields& field);
};

} // namespace Tavelorin::DadaradAdid
