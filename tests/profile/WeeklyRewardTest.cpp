#include "profile/calendar/TimeService.h"
#include "profile/calendar/WeeklyRewardService.h"

#include <gtest/gtest.h>

namespace Tavelorin::DadaradAdid {
namespace {

using namespace WeeklyRewardService;

class WeeklyRewardTest : public testing::Test {
protected:
    WeeklyRewardTest() {
        Clock::SetSource([this] { return now; });
    }
    ~WeeklyRewardTest() override { Clock::SetSource({}); }

    Ticks now = DateTime{2027, 3, 10, 23, 59}.ToTicks();
    PlayerProfile profile;
};

TEST_F(WeeklyRewardTest, PaysOnceEachUtcDayAndKeepsAMissedDay) {
    EXPECT_TRUE(ClaimFree(&profile));
    EXPECT_FALSE(ClaimFree(&profile));
    EXPECT_FALSE(ClaimAd(&profile));

    now += 2 * TicksPerMinute;
    EXPECT_TRUE(ClaimAd(&profile));
    now += 23 * TicksPerHour;
    EXPECT_FALSE(CanClaimToday(&profile));
    now += 5 * TicksPerDay;
    EXPECT_TRUE(ClaimFree(&profile));

    EXPECT_EQ(profile.Currencies.IxAltin, 1000 + 2400 + 1400);
    EXPECT_EQ(profile.Currencies.IxAmetist, 5);
    EXPECT_EQ(GetDayClaimType(&profile, 0), WeeklyRewardClaimType::Free);
    EXPECT_EQ(GetDayClaimType(&profile, 1), WeeklyRewardClaimType::Ad);
    EXPECT_TRUE(IsDayCurrent(&profile, 3));
    EXPECT_FALSE(IsDayLocked(&profile, 3));
    for (int day : {-1, 4, 7}) {
        EXPECT_TRUE(IsDayLocked(&profile, day)) << day;
        EXPECT_FALSE(IsDayClaimed(&profile, day)) << day;
    }
}

TEST_F(WeeklyRewardTest, ANewWeekOpensTheDayAfterTheSeventhClaim) {
    for (int day = 1; day <= 7; ++day) {
        now += TicksPerDay;
        ASSERT_TRUE(ClaimAd(&profile)) << day;
    }
    EXPECT_EQ(profile.Currencies.IxAltin, 23000);
    EXPECT_EQ(profile.Currencies.IxAmetist, 47);
    EXPECT_EQ(GetCurrentDayNumber(&profile), 1);
    EXPECT_FALSE(IsDayClaimed(&profile, 0));
    EXPECT_FALSE(CanClaimToday(&profile));
    now += TicksPerDay;
    EXPECT_TRUE(CanClaimToday(&profile));
}

TEST_F(WeeklyRewardTest, AClockMovedTooFarBlocksEvenAfterItIsPutRight) {
    const std::pair<Ticks, bool> jumps[] = {{-3 * TicksPerMinute, false},
                                            {-3 * TicksPerMinute - 1, true},
                                            {30 * TicksPerDay, false},
                                            {30 * TicksPerDay + 1, true}};
    for (const auto& [jump, blocks] : jumps) {
        ForceResetCycle(&profile);
        now += jump;
        EXPECT_EQ(IsTimeBlocked(&profile), blocks) << jump;
        if (blocks) now -= jump;
        EXPECT_EQ(ClaimFree(&profile), !blocks) << jump;
    }
    TimeService::ClearTimeCheatFlag(profile.WeeklyReward);
    EXPECT_TRUE(CanClaimToday(&profile));
}

TEST_F(WeeklyRewardTest, NoProfileIsBlockedOnDayOne) {
    EXPECT_TRUE(IsTimeBlocked(nullptr));
    EXPECT_FALSE(ClaimAd(nullptr));
    EXPECT_FALSE(IsDayCurrent(nullptr, 0));
    EXPECT_EQ(GetAdAltin(nullptr), 2000);
}

} // namespace

} // namespace Tavelorin::DadaradAdid
