/*
 * Moves a hand-set clock through the seven-day reward calendar and checks what can be claimed and
 * what it pays. Clock reads the fixture's now through a lambda, so adding ticks between calls is
 * how days pass, while claims and the last seen time stay in the profile handed to each call.
 * Tests that loop over several cases call ForceResetCycle first, so that one case's claims and
 * blocks do not reach the next. Day arguments count from 0, but GetCurrentDayNumber counts from 1.
 */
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
    // The source holds this fixture's address, so it must go before the fixture does.
    ~WeeklyRewardTest() override { Clock::SetSource({}); }

    // One minute before midnight UTC, so that two minutes reach the next day.
    Ticks now = DateTime{2027, 3, 10, 23, 59}.ToTicks();
    PlayerProfile profile;
};

TEST_F(WeeklyRewardTest, PaysOnceEachUtcDayAndKeepsAMissedDay) {
    EXPECT_TRUE(ClaimFree(&profile));
    EXPECT_FALSE(ClaimFree(&profile));
    EXPECT_FALSE(ClaimAd(&profile));

    now += 2 * TicksPerMinute;
    EXPECT_TRUE(ClaimAd(&profile));
    // From 00:01 to 23:01 on the same date: almost a day later, but not a new one.
    now += 23 * TicksPerHour;
    EXPECT_FALSE(CanClaimToday(&profile));
    now += 5 * TicksPerDay;
    EXPECT_TRUE(ClaimFree(&profile));

    // Free on day 1, by ad on day 2, free on day 3.
    EXPECT_EQ(profile.Currencies.IxAltin, 1000 + 2400 + 1400);
    EXPECT_EQ(profile.Currencies.IxAmetist, 5);
    EXPECT_EQ(GetDayClaimType(&profile, 0), WeeklyRewardClaimType::Free);
    EXPECT_EQ(GetDayClaimType(&profile, 1), WeeklyRewardClaimType::Ad);
    EXPECT_TRUE(IsDayCurrent(&profile, 3));
    EXPECT_FALSE(IsDayLocked(&profile, 3));
    for (int day : {-1, 4, 7}) {
        EXPECT_TRUE(IsDayLocked(&profile, day)) << "day " << day;
        EXPECT_FALSE(IsDayClaimed(&profile, day)) << "day " << day;
    }
}

TEST_F(WeeklyRewardTest, ANewWeekOpensTheDayAfterTheSeventhClaim) {
    for (int day = 1; day <= 7; ++day) {
        now += TicksPerDay;
        ASSERT_TRUE(ClaimAd(&profile)) << "day " << day;
    }
    EXPECT_EQ(profile.Currencies.IxAltin, 23000);
    EXPECT_EQ(profile.Currencies.IxAmetist, 47);
    // The seventh claim has already cleared the week, but it also spent today's claim.
    EXPECT_EQ(GetCurrentDayNumber(&profile), 1);
    EXPECT_FALSE(IsDayClaimed(&profile, 0));
    EXPECT_FALSE(CanClaimToday(&profile));
    now += TicksPerDay;
    EXPECT_TRUE(CanClaimToday(&profile));
}

TEST_F(WeeklyRewardTest, AClockSetBackBlocksUntilItIsPastTheLastSeenTimeAgain) {
    for (const Ticks back : {3 * TicksPerMinute, 3 * TicksPerMinute + 1, 4 * TicksPerMinute, 2 * TicksPerDay}) {
        ForceResetCycle(&profile);
        const bool blocks = back > TimeService::BackwardTolerance;
        now -= back;
        EXPECT_EQ(IsTimeBlocked(&profile), blocks) << back << " ticks back";
        // One tick short of the starting time. That is within the tolerance, yet a calendar once
        // blocked must stay so. One that never blocked pays here, and so has nothing left for the
        // last claim.
        now += back - 1;
        EXPECT_EQ(ClaimFree(&profile), !blocks) << back << " ticks back";
        now += 1;
        EXPECT_FALSE(IsTimeBlocked(&profile)) << back << " ticks back";
        EXPECT_EQ(ClaimFree(&profile), blocks) << back << " ticks back";
    }
}

TEST_F(WeeklyRewardTest, AReturnAfterMoreThanThirtyDaysStartsANewCycle) {
    for (const Ticks away : {30 * TicksPerDay, 30 * TicksPerDay + 1}) {
        ForceResetCycle(&profile);
        ASSERT_TRUE(ClaimFree(&profile));
        now += away;
        EXPECT_FALSE(IsTimeBlocked(&profile)) << away << " ticks away";
        // Exactly the limit still continues with day 2; one tick more starts over.
        EXPECT_EQ(GetCurrentDayNumber(&profile), away > TimeService::ForwardSuspiciousJump ? 1 : 2)
            << away << " ticks away";
        EXPECT_TRUE(ClaimFree(&profile)) << away << " ticks away";
    }
}

TEST_F(WeeklyRewardTest, ACalendarBlockedForGoodOpensAgain) {
    // A lead of exactly the tolerance does not block by itself, so here the flag must.
    const Ticks stillAhead = now + TimeService::BackwardTolerance;
    for (const Ticks lastSeen : {now - TicksPerDay, now - 40 * TicksPerDay, stillAhead}) {
        ForceResetCycle(&profile);
        profile.WeeklyReward.LastSeenUtcTicks = lastSeen;
        profile.WeeklyReward.TimeCheatDetected = true;
        EXPECT_EQ(CanClaimToday(&profile), lastSeen != stillAhead) << "last seen at " << lastSeen;
    }
}

TEST_F(WeeklyRewardTest, NoProfileIsBlockedOnDayOne) {
    EXPECT_TRUE(IsTimeBlocked(nullptr));
    EXPECT_FALSE(ClaimAd(nullptr));
    EXPECT_FALSE(IsDayCurrent(nullptr, 0));
    EXPECT_EQ(GetAdAltin(nullptr), 2000);
}

} // namespace

} // namespace Tavelorin::DadaradAdid
