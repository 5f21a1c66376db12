/*
 * Supplies UTC time and day numbers from one clock, and checks a calendar's last seen time against
 * it. The guard's state lives in the data passed in, so nothing is kept here between calls.
 */
#include "profile/calendar/TimeService.h"

namespace Tavelorin::DadaradAdid::TimeService {

DateTime GetUtcNow() { return TicksToUtc(GetUtcNowTicks()); }

Ticks GetUtcNowTicks() { return Clock::UtcNow(); }

DateTime TicksToUtc(Ticks ticks) { return DateTime::FromTicks(ticks); }

int GetUtcDayNumber(const DateTime& utcTime) {
    return static_cast<int>(utcTime.ToTicks() / TicksPerDay - UnixEpochTicks / TicksPerDay);
}

int GetUtcDayNumberNow() { return GetUtcDayNumber(GetUtcNow()); }

bool ValidateAndUpdate(WeeklyRewardData& data) {
    data.EnsureValid();
    const Ticks now = GetUtcNowTicks();
    const Ticks elapsed = data.LastSeenUtcTicks > 0 ? now - data.LastSeenUtcTicks : 0;
    if (elapsed < -BackwardTolerance) data.TimeCheatDetected = true;
    // A refusal leaves the last seen time alone. A clock set back 5 minutes stays refused until it
    // catches up, while 2 minutes back, without an earlier flag, is accepted as the new time.
    if (data.TimeCheatDetected && elapsed < 0) return false;
    if (elapsed > ForwardSuspiciousJump) {
        data.ResetCycle(now);
        return true;
    }
    data.TimeCheatDetected = false;
    data.LastSeenUtcTicks = now;
    return true;
}

bool IsTimeCheatDetected(const WeeklyRewardData& data) { return data.TimeCheatDetected; }

void ClearTimeCheatFlag(WeeklyRewardData& data) {
    data.TimeCheatDetected = false;
    data.LastSeenUtcTicks = GetUtcNowTicks();
}

} // namespace Tavelorin::DadaradAdid::TimeService
