// The members of "profile.json", in the order they are written.

#include "engine/storage/Json.h"
#include "profile/PlayerProfile.h"

namespace Tavelorin::DadaradAdid {

// This list serves both reading and writing. A key that is renamed no longer matches older files:
// its value is read as the default, and the next save drops the old one. A new member has to be
// added here too, or it is lost at the next load. The events are left out, since they hold
// handlers and not data.
void PlayerProfile::Fields(JsonFields& field) {
    field("LocalProfileId", LocalProfileId);
    field("PublicPlayerId", PublicPlayerId);
    field("OnlinePlayerId", OnlinePlayerId);
    field("CorvethName", CorvethName);
    field("CorvethId", CorvethId);
    field("ProfileSlotIndex", ProfileSlotIndex);
    field("DisplayName", DisplayName);
    field("Age", Age);
    // Stored as a number, which may name no gender after reading; EnsureData turns such a value
    // into NotSpecified.
    field("Gender", Gender);
    field("FriendPublicIds", FriendPublicIds);
    field("AvatarId", AvatarId);
    field("FrameId", FrameId);
    field("GlobalTitleId", GlobalTitleId);
    field("GlobalRankTier", GlobalRankTier);
    field("GlobalRankPoints", GlobalRankPoints);
    field("AccountLevel", AccountLevel);
    field("AccountExp", AccountExp);
    // The nested records list their own members in their own Fields, so equal key names in
    // different records do not clash.
    field("Currencies", Currencies);
    field("Energy", Energy);
    field("Mahjong", Mahjong);
    field("WeeklyReward", WeeklyReward);
    field("CreatedAtUtc", CreatedAtUtc);
    field("LastLoginUtc", LastLoginUtc);
    field("IsGuest", IsGuest);
    field("IsProfileCompleted", IsProfileCompleted);
    // The file's version, which EnsureData raises to the current one if it is older.
    field("DataVersion", DataVersion);
}

// Negative balances are read as they stand and become 0 only in EnsureValid.
void GlobalCurrencyData::Fields(JsonFields& field) {
    field("IxAltin", IxAltin);
    field("IxAmetist", IxAmetist);
}

void PlayerEnergyData::Fields(JsonFields& field) {
    field("CurrentEnergy", CurrentEnergy);
    field("MaxEnergy", MaxEnergy);
    field("RefillIntervalSeconds", RefillIntervalSeconds);
    // Saving the moment lets energy grow while the game is closed: at 300 seconds a point, the
    // first Refill after an hour away adds 12 points, up to the maximum.
    field("LastUpdatedUtcTicks", LastUpdatedUtcTicks);
}

void MahjongProfileData::Fields(JsonFields& field) {
    field("SelectedTitleId", SelectedTitleId);
    field("UnlockedTitleIds", UnlockedTitleIds);
    field("TotalMatchesPlayed", TotalMatchesPlayed);
    field("TotalWins", TotalWins);
    field("TotalLosses", TotalLosses);
    field("TotalScoreAllModes", TotalScoreAllModes);
    // One object for each mode. Story and Endless both have a BestScore and a TotalScore, which
    // stay apart because of this nesting.
    field("Story", Story);
    field("Battle", Battle);
    field("Endless", Endless);
}

void MahjongStoryData::Fields(JsonFields& field) {
    field("CurrentLevel", CurrentLevel);
    field("CurrentStage", CurrentStage);
    field("HighestUnlockedLevel", HighestUnlockedLevel);
    field("HighestUnlockedStage", HighestUnlockedStage);
    field("LevelsCompleted", LevelsCompleted);
    field("StagesCompleted", StagesCompleted);
    field("BestScore", BestScore);
    field("TotalScore", TotalScore);
}

void MahjongBattleData::Fields(JsonFields& field) {
    field("Wins", Wins);
    field("Losses", Losses);
    // Saved in its own right, since wins and losses do not add up to it once there are draws. If
    // the stored number is below their sum, EnsureValid raises it.
    field("TotalMatches", TotalMatches);
    field("MvpCount", MvpCount);
    field("Level", Level);
    // Only the part gained towards the next level, so it means nothing without the Level saved
    // beside it.
    field("Experience", Experience);
    field("WinStreak", WinStreak);
    field("BestWinStreak", BestWinStreak);
    // Stored as text; a blank one becomes the unranked tier in EnsureValid.
    field("RankTier", RankTier);
    field("RankPoints", RankPoints);
    field("LastStakeUsed", LastStakeUsed);
    field("TotalBattleRewardEarned", TotalBattleRewardEarned);
}

void MahjongEndlessData::Fields(JsonFields& field) {
    field("BestReachedLevel", BestReachedLevel);
    field("TotalRuns", TotalRuns);
    field("BestScore", BestScore);
    field("TotalScore", TotalScore);
    field("LongestCombo", LongestCombo);
    field("HighestRewardCollected", HighestRewardCollected);
}

void WeeklyRewardData::Fields(JsonFields& field) {
    field("Days", Days);
    // The position, the times and the flag are saved along with the days, so they outlast a
    // restart; without its line here, each would go back to its default at every load.
    field("CurrentDayIndex", CurrentDayIndex);
    field("CycleStartUtcTicks", CycleStartUtcTicks);
    field("LastClaimUtcTicks", LastClaimUtcTicks);
    field("LastSeenUtcTicks", LastSeenUtcTicks);
    field("TimeCheatDetected", TimeCheatDetected);
}

void WeeklyRewardDayData::Fields(JsonFields& field) {
    field("DayNumber", DayNumber);
    // Claimed belongs to a single day, while the position in the cycle and its times are kept
    // once, in WeeklyRewardData.
    field("Claimed", Claimed);
    field("ClaimType", ClaimType);
}

} // namespace Tavelorin::DadaradAdid
