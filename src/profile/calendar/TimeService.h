#pragma once

#include "profile/WeeklyRewardData.h"

/// The reward calendar's view of the clock, and its guard against a clock that was moved.
namespace Tavelorin::DadaradAdid::TimeService {

inline constexpr Ticks BackwardTolerance = 3 * TicksPerMinute;
inline constexpr Ticks ForwardSuspiciousJump = 30 * TicksPerDay;

DateTime GetUtcNow();
Ticks GetUtcNowTicks();
/// 0 or less, which means never, gives the earliest time there is.
DateTime TicksToUtc(Ticks ticks);
/// Whole days from 1970-01-01 to the UTC date of the moment.
int GetUtcDayNumber(const DateTime& utcTime);
int GetUtcDayNumberNow();

/// Accepts the present time as the last seen one, and answers whether the calendar may pay now. A clock set back by
/// more than the tolerance blocks it until the clock has passed the last seen time again. A return after more than the
/// suspicious jump starts a new cycle.
bool ValidateAndUpdate(WeeklyRewardData& data);
bool IsTimeCheatDetected(const WeeklyRewardData& data);
void ClearTimeCheatFlag(WeeklyRewardData& data);

} // namespace Tavelorin::DadaradAdid::TimeService
