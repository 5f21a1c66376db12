#pragma once

#include "engine/core/Clock.h"

#include <vector>

namespace Tavelorin {
class JsonFields;
} // namespace Tavelorin

namespace Tavelorin::DadaradAdid {

/// Stored as its number.
enum class WeeklyRewardClaimType { None = 0, Free = 1, Ad = 2 };

/// One day of the reward calendar.
struct WeeklyRewardDayData {
    int DayNumber = 1;
    bool Claimed = false;
    WeeklyRewardClaimType ClaimType = WeeklyRewardClaimType::None;

    void Reset(int dayNumber) { *this = {dayNumber}; }
    void Fields(JsonFields& field);
};

/// The state of the seven-day reward calendar. A moment of 0 means never.
struct WeeklyRewardData {
    static constexpr int DayCount = 7;

    std::vector<WeeklyRewardDayData> Days;
    /// The next day to claim, from 0.
    int CurrentDayIndex = 0;
    Ticks CycleStartUtcTicks = 0;
    Ticks LastClaimUtcTicks = 0;
    /// The latest time that the clock guard accepted.
    Ticks LastSeenUtcTicks = 0;
    bool TimeCheatDetected = false;

    /// Starts a cycle in which nothing is claimed, and lifts the clock guard's block.
    void ResetCycle(Ticks utcTicks);
    WeeklyRewardDayData& GetCurrentDay();

    void EnsureValid();
    void Fields(JsonFields& field);
};

} // namespace Tavelorin::DadaradAdid
