#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tavelorin {

/// A moment or a span in units of 100 ns. Moments count from 0001-01-01 00:00.
using Ticks = std::int64_t;

inline constexpr Ticks TicksPerSecond = 10'000'000;
inline constexpr Ticks TicksPerMinute = 60 * TicksPerSecond;
inline constexpr Ticks TicksPerHour = 60 * TicksPerMinute;
inline constexpr Ticks TicksPerDay = 24 * TicksPerHour;
inline constexpr Ticks UnixEpochTicks = 719'162 * TicksPerDay;
/// The last moment of the year 9999.
inline constexpr Ticks MaxTicks = 3'652'059 * TicksPerDay - 1;

struct DateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    /// A moment outside the years 1 to 9999 is clamped.
    static DateTime FromTicks(Ticks ticks);
    Ticks ToTicks() const;
};

/// "2025-03-09T14:05:00.1234567Z".
std::string FormatIso8601(Ticks utc);
/// Reads a date, or a date and time with optional fraction and zone (UTC without one).
std::optional<Ticks> ParseIso8601(std::string_view text);

/// The wall clock.
namespace Clock {

Ticks UtcNow();
/// A moment as the player's calendar and watch show it.
DateTime ToLocal(Ticks utc);
DateTime LocalNow();

/// The machine's own clock, whatever the source. Safe on any thread.
Ticks SystemUtcNow();
/// Replaces the machine's clock, and its time zone with UTC. An empty source restores both.
void SetSource(std::function<Ticks()> utcNow);

} // namespace Clock
} // namespace Tavelorin
