/*
 * Starts reward cycles and repairs stored ones, so that the current index always falls inside the
 * list.
 */
#include "profile/WeeklyRewardData.h"

#include "engine/core/Math.h"

namespace Tavelorin::DadaradAdid {

void WeeklyRewardData::ResetCycle(Ticks utcTicks) {
    *this = {.CycleStartUtcTicks = utcTicks, .LastSeenUtcTicks = utcTicks};
    EnsureValid();
}

WeeklyRewardDayData& WeeklyRewardData::GetCurrentDay() {
    EnsureValid();
    return Days[CurrentDayIndex];
}

void WeeklyRewardData::EnsureValid() {
    // A list of the wrong length loses all its claims. Index 0 holds day 1.
    if (Days.size() != DayCount) {
        Days.resize(DayCount);
        for (int index = 0; index < DayCount; ++index) Days[index].Reset(index + 1);
    }
    CurrentDayIndex = Clamp(CurrentDayIndex, 0, DayCount - 1);
}

} // namespace Tavelorin::DadaradAdid
