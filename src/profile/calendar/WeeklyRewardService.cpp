/*
 * Runs the reward calendar on the data inside a player's profile. Queries pass through
 * EnsureInitialized, which starts a missing cycle and runs the clock guard, so even a read can
 * change the profile. A claim checks the clock and the UTC day, marks the current day, moves the
 * calendar on and then credits the currencies.
 */
#include "profile/calendar/WeeklyRewardService.h"

#include "profile/calendar/TimeService.h"

namespace Tavelorin::DadaradAdid::WeeklyRewardService {
namespace {

constexpr int DayCount = WeeklyRewardData::DayCount;
constexpr std::array<int, DayCount> FreeAltinRewards{1000, 1200, 1400, 1600, 1800, 2000, 2500};
constexpr std::array<int, DayCount> AdAmetistRewards{5, 5, 6, 6, 7, 8, 10};
constexpr int AdAltinFactor = 2;

int CurrentDayIndex(PlayerProfile* profile) {
    EnsureInitialized(profile);
    return profile ? profile->WeeklyReward.CurrentDayIndex : 0;
}

// Returns a copy, so changing the result does not touch the calendar. A null profile or an index
// outside the week gives a default day.
WeeklyRewardDayData DayAt(PlayerProfile* profile, int dayIndex) {
    EnsureInitialized(profile);
    if (!profile || dayIndex < 0 || dayIndex >= DayCount) return {};
    return profile->WeeklyReward.Days[dayIndex];
}

void FinalizeClaim(WeeklyRewardData& data) {
    const Ticks now = TimeService::GetUtcNowTicks();
    if (data.CurrentDayIndex == DayCount - 1)
        data.ResetCycle(now);
    else
        ++data.CurrentDayIndex;
    // After the reset, so that the new cycle's first day has to wait for tomorrow.
    data.LastClaimUtcTicks = data.LastSeenUtcTicks = now;
}

bool Claim(PlayerProfile* profile, WeeklyRewardClaimType type, int altin, int ametist) {
    if (!CanClaimToday(profile)) return false;
    WeeklyRewardDayData& day = profile->WeeklyReward.GetCurrentDay();
    if (day.Claimed) return false;

    // Marked before FinalizeClaim, which moves the current day on or resets the cycle; afterwards
    // the current day is another one.
    day.Claimed = true;
    day.ClaimType = type;
    FinalizeClaim(profile->WeeklyReward);
    profile->Currencies.AddAltin(altin);
    profile->Currencies.AddAmetist(ametist);
    return true;
}

} // namespace

void EnsureInitialized(PlayerProfile* profile) {
    if (!profile) return;
    profile->EnsureData();
    WeeklyRewardData& data = profile->WeeklyReward;
    // No start time means the calendar was never begun. The cycle is started before the guard
    // looks at the data.
    if (data.CycleStartUtcTicks <= 0) data.ResetCycle(TimeService::GetUtcNowTicks());
    TimeService::ValidateAndUpdate(data);
}

void ForceResetCycle(PlayerProfile* profile) {
    if (!profile) return;
    profile->EnsureData();
    profile->WeeklyReward.ResetCycle(TimeService::GetUtcNowTicks());
}

bool IsTimeBlocked(PlayerProfile* profile) {
    EnsureInitialized(profile);
    return !profile || TimeService::IsTimeCheatDetected(profile->WeeklyReward);
}

bool CanClaimToday(PlayerProfile* profile) {
    if (IsTimeBlocked(profile)) return false;
    const Ticks lastClaim = profile->WeeklyReward.LastClaimUtcTicks;
    if (lastClaim <= 0) return true;
    // Compares calendar days, not elapsed hours: after a claim at 23:59 UTC the next is open at
    // 00:00. A last claim dated today or later refuses.
    return TimeService::GetUtcDayNumber(TimeService::TicksToUtc(lastClaim)) < TimeService::GetUtcDayNumberNow();
}

// The amount is worked out before Claim runs, so it belongs to the day being claimed and not to
// the one FinalizeClaim moves on to.
bool ClaimFree(PlayerProfile* profile) { return Claim(profile, WeeklyRewardClaimType::Free, GetFreeAltin(profile), 0); }

bool ClaimAd(PlayerProfile* profile) {
    return Claim(profile, WeeklyRewardClaimType::Ad, GetAdAltin(profile), GetAdAmetist(profile));
}

int GetCurrentDayNumber(PlayerProfile* profile) { return CurrentDayIndex(profile) + 1; }

WeeklyRewardClaimType GetTodayClaimType(PlayerProfile* profile) {
    return GetDayClaimType(profile, CurrentDayIndex(profile));
}

int GetFreeAltin(PlayerProfile* profile) { return FreeAltinRewards[CurrentDayIndex(profile)]; }
// Follows the free table: day 3 gives 1400 free, or 2800 with 6 amethyst for the ad.
int GetAdAltin(PlayerProfile* profile) { return AdAltinFactor * GetFreeAltin(profile); }
int GetAdAmetist(PlayerProfile* profile) { return AdAmetistRewards[CurrentDayIndex(profile)]; }

bool IsDayClaimed(PlayerProfile* profile, int dayIndex) { return DayAt(profile, dayIndex).Claimed; }

WeeklyRewardClaimType GetDayClaimType(PlayerProfile* profile, int dayIndex) {
    return DayAt(profile, dayIndex).ClaimType;
}

bool IsDayCurrent(PlayerProfile* profile, int dayIndex) { return profile && dayIndex == CurrentDayIndex(profile); }

bool IsDayLocked(PlayerProfile* profile, int dayIndex) {
    return !profile || dayIndex > CurrentDayIndex(profile) || dayIndex < 0;
}

} // namespace Tavelorin::DadaradAdid::WeeklyRewardService
