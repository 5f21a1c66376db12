/*
 * Checks the rules of the player record and its parts on plain objects, without services or files:
 * repair of bad values, the friend list, change events, levels, capped sums and energy that
 * refills by the clock. The energy tests pass the time in as ticks around a fixed noon, so their
 * results do not depend on when they run.
 */
#include "profile/PlayerProfile.h"

#include <gmock/gmock.h>

#include <climits>

namespace Tavelorin::DadaradAdid {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr Ticks Noon = UnixEpochTicks + 20'000 * TicksPerDay + 12 * TicksPerHour;

TEST(PlayerProfile, PublicIdsAreNormalised) {
    // Letters are raised to capitals, and spaces, marks and letters outside the Latin alphabet
    // drop out. The 25 letters of the second case are cut to 18.
    const std::pair<const char*, const char*> cases[] = {{"  mb-12ab!cd ", "MB-12ABCD"},
                                                         {"abcdefghijklmnopqrstuvwxy", "ABCDEFGHIJKLMNOPQR"},
                                                         {" ?ж ", ""},
                                                         {"a_1", "A_1"}};
    for (const auto& [raw, id] : cases) EXPECT_EQ(PlayerProfile::NormalizePublicPlayerId(raw), id);
}

TEST(PlayerProfile, RepairMendsEveryPartOfTheRecord) {
    PlayerProfile profile;
    // Nothing of this id survives normalising, so the repair has to make up a new one.
    profile.PublicPlayerId = "!";
    profile.LocalProfileId = " ";
    profile.ProfileSlotIndex = 7;
    profile.Age = 150;
    profile.Gender = static_cast<PlayerGender>(9);
    profile.AccountLevel = 0;
    profile.DataVersion = 5;
    profile.Currencies.IxAltin = -4;
    profile.Energy = {.CurrentEnergy = 500, .MaxEnergy = 0, .RefillIntervalSeconds = -5};
    profile.Mahjong.Story.CurrentStage = 0;
    profile.Mahjong.Battle = {.Wins = 5, .Losses = 3, .TotalMatches = 2, .MvpCount = 9, .RankTier = " "};
    profile.WeeklyReward = {.Days = {6, {3, true}}, .CurrentDayIndex = 9};
    profile.EnsureData();

    EXPECT_THAT(profile.PublicPlayerId, MatchesRegex("MB-[0-9A-F]{8}"));
    EXPECT_THAT(profile.LocalProfileId, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT((std::array{profile.ProfileSlotIndex, profile.Age, profile.AccountLevel, profile.DataVersion}),
                ElementsAre(3, 120, 1, 8));
    EXPECT_EQ(profile.Gender, PlayerGender::NotSpecified);
    EXPECT_EQ(profile.Currencies.IxAltin, 0);
    // The maximum of 0 is mended as well, and the 500 is cut to the mended 100 rather than to 0.
    EXPECT_EQ(profile.Energy.CurrentEnergy, 100);
    EXPECT_EQ(profile.Energy.RefillIntervalSeconds, 300);
    EXPECT_EQ(profile.Mahjong.Story.CurrentStage, 1);
    // 5 wins and 3 losses make at least 8 matches, whatever the stored total of 2 says, so 9 is
    // cut to 8.
    EXPECT_EQ(profile.Mahjong.Battle.MvpCount, 8);
    EXPECT_EQ(profile.Mahjong.Battle.RankTier, "Unranked");
    EXPECT_EQ(profile.WeeklyReward.GetCurrentDay().DayNumber, 7);
    EXPECT_FALSE(profile.WeeklyReward.Days[0].Claimed);
}

TEST(PlayerProfile, FriendListHoldsEachOtherPlayerOnce) {
    PlayerProfile profile;
    profile.FriendPublicIds = {"mb-a1", "MB-B2", profile.PublicPlayerId, "", "MB-A1"};
    EXPECT_FALSE(profile.TryAddFriend("mb-b2"));
    EXPECT_FALSE(profile.TryAddFriend(profile.PublicPlayerId));
    // Even refused additions leave the list tidied: the empty id and the player's own are gone,
    // and of the two spellings of MB-A1 the later place is kept.
    EXPECT_THAT(profile.FriendPublicIds, ElementsAre("MB-B2", "MB-A1"));

    EXPECT_TRUE(profile.TryAddFriend("mb-c3"));
    EXPECT_TRUE(profile.RemoveFriend(" mb-b2"));
    EXPECT_FALSE(profile.RemoveFriend("MB-B2"));
    EXPECT_THAT(profile.FriendPublicIds, ElementsAre("MB-A1", "MB-C3"));
}

TEST(PlayerProfile, NestedChangesAreForwardedOnceHoweverOftenItIsRepaired) {
    PlayerProfile profile;
    int changes = 0;
    profile.ProfileChanged.Add([&] { ++changes; });
    profile.EnsureData();
    profile.EnsureData();

    profile.Currencies.AddAmetist(3);
    profile.Currencies.AddAltin(0);
    profile.Mahjong.UnlockTitle(" novice ");
    profile.Mahjong.UnlockTitle("novice");
    // The ametist and the first title count. Adding 0 does not, nor does a title that is already
    // there once its spaces are trimmed. Had the second repair subscribed again, this would be 4.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(profile.Mahjong.HasUnlockedTitle("Novice"));
}

TEST(PlayerProfile, ExperienceCarriesOverSeveralLevels) {
    // Level 1 takes 100 points and level 2 takes 150, so 400 leaves 150 at level 3. A negative
    // gain changes nothing.
    const std::array<int, 3> cases[] = {{99, 1, 99}, {100, 2, 0}, {250, 3, 0}, {400, 3, 150}, {-5, 1, 0}};
    for (const auto& [gain, level, left] : cases) {
        PlayerProfile profile;
        profile.AddAccountExp(gain);
        profile.Mahjong.Battle.AddExperience(gain);
        EXPECT_EQ(std::pair(profile.AccountLevel, profile.AccountExp), std::pair(level, left));
        EXPECT_EQ(std::pair(profile.Mahjong.Battle.Level, profile.Mahjong.Battle.Experience), std::pair(level, left));
    }
}

TEST(PlayerProfile, SumsStopAtTheLargestNumber) {
    PlayerProfile profile;
    // No level can follow this one, so the experience piles up until it reaches its own limit.
    profile.AccountLevel = INT_MAX;
    profile.Mahjong.Battle = {.Wins = INT_MAX, .Losses = 2};
    profile.Energy.CurrentEnergy = 5;
    // The second round adds to sums that are already full, where a plain addition would overflow.
    for (int round = 0; round < 2; ++round) {
        profile.AddAltin(INT_MAX);
        profile.AddAccountExp(INT_MAX);
        profile.Mahjong.Battle.AddWin(true);
        profile.Energy.Add(INT_MAX, Noon);
    }
    EXPECT_EQ(profile.Currencies.IxAltin, INT_MAX);
    EXPECT_EQ(profile.AccountExp, INT_MAX);
    EXPECT_EQ(profile.Mahjong.Battle.TotalMatches, INT_MAX);
    EXPECT_EQ(profile.Energy.CurrentEnergy, 100);
}

TEST(MahjongBattleData, ALossEndsTheStreakAndTheMvpRateRoundsToEven) {
    MahjongBattleData battle;
    for (int match = 0; match < 4; ++match) battle.AddWin(match == 0);
    for (int match = 0; match < 4; ++match) battle.AddLoss(false);
    EXPECT_EQ(std::pair(battle.WinStreak, battle.BestWinStreak), std::pair(0, 4));
    // 1 of 8 is 12.5 percent and goes down to 12, while 3 of 8 is 37.5 and goes up to 38.
    EXPECT_EQ(battle.MvpRatePercent(), 12);
    battle.MvpCount = 3;
    EXPECT_EQ(battle.MvpRatePercent(), 38);
}

TEST(PlayerEnergyData, RefillCountsFromTheSpendThatLeftItShort) {
    // The stamp is a day old but the energy is full, so the spend must restart the count at Noon
    // instead of crediting the idle day.
    PlayerEnergyData energy{.LastUpdatedUtcTicks = Noon - TicksPerDay};
    ASSERT_TRUE(energy.Spend(10, Noon));
    EXPECT_FALSE(energy.Refill(Noon + 299 * TicksPerSecond));
    EXPECT_EQ(energy.GetSecondsUntilNextEnergy(Noon + 300 * TicksPerSecond - 1), 1);

    const Ticks later = Noon + 12 * TicksPerMinute;
    ASSERT_TRUE(energy.Spend(10, later));
    // Two intervals of 300 seconds fit into the 12 minutes, so 90 becomes 92 and the spend leaves
    // 82. The 2 minutes left over count towards the next point, which is then 180 seconds away.
    EXPECT_EQ(energy.CurrentEnergy, 82);
    EXPECT_EQ(energy.GetSecondsUntilNextEnergy(later), 180);
    EXPECT_FALSE(energy.Spend(83, later));

    EXPECT_TRUE(energy.Refill(Noon + TicksPerDay));
    EXPECT_EQ(energy.CurrentEnergy, 100);
    // Once the energy is full, the stamp moves to the present and the surplus time is dropped.
    EXPECT_EQ(energy.LastUpdatedUtcTicks, Noon + TicksPerDay);
}

TEST(PlayerEnergyData, AClockSetBackStopsTheRefill) {
    PlayerEnergyData energy{.CurrentEnergy = 50, .LastUpdatedUtcTicks = Noon};
    EXPECT_FALSE(energy.Refill(Noon - TicksPerHour));
    // The clock first has to catch up the hour, then one interval has to pass: 3600 + 300.
    EXPECT_EQ(energy.GetSecondsUntilNextEnergy(Noon - TicksPerHour), 3900);
}

} // namespace
} // namespace Tavelorin::DadaradAdid
