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
    if (data.LastSeenUtcTicks > 0) {
        const Ticks elapsed = now - data.LastSeenUtcTicks;
        if (elapsed < -BackwardTolerance || elapsed > ForwardSuspiciousJump) {
            data.TimeCheatDetected = true;
            return false;
        }
    }
    data.LastSeenUtcTicks = now;
    return true;
}

bool IsTimeCheatDetected(const WeeklyRewardData& data) { return data.TimeCheatDetected; }

void ClearTimeCheatFlag(WeeklyRewardData& data) {
    data.TimeCheatDetected = false;
    data.LastSeenUtcTicks = GetUtcNowTicks();
}

} // namespace Tavelorin::DadaradAdid::TimeService
