#include "profile/calendar/TimeService.h"

#include "engine/core/Math.h"

namespace Tavelorin::DadaradAdid::TimeService {

int GetUtcDayNumber(Ticks utc) {
    return static_cast<int>(Clamp(utc, 0, MaxTicks) / TicksPerDay - UnixEpochTicks / TicksPerDay);
}

int GetUtcDayNumberNow() { return GetUtcDayNumber(Clock::UtcNow()); }

bool ValidateAndUpdate(WeeklyRewardData& data) {
    data.EnsureValid();
    const Ticks now = Clock::UtcNow();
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
    data.LastSeenUtcTicks = Clock::UtcNow();
}

} // namespace Tavelorin::DadaradAdid::TimeService
