/*
 * Converts between ticks of 100 nanoseconds, calendar fields and ISO 8601 text, and tells the
 * current time. Calendar work goes through whole days relative to the Unix epoch, with
 * `UnixEpochTicks` shifting between the two origins. The one shared state is a replaceable time
 * source, which affects both the current time and the conversion to local time.
 */
#include "engine/core/Clock.h"

#include "engine/core/Math.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace Tavelorin {
namespace {

namespace chrono = std::chrono;

std::function<Ticks()> source;

chrono::year_month_day DateOf(const DateTime& time) { return chrono::year(time.Year) / time.Month / time.Day; }

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

/// Reads text from the front, piece by piece.
struct Scanner {
    std::string_view Rest;

    bool Skip(char character) {
        if (!Rest.starts_with(character)) return false;
        Rest.remove_prefix(1);
        return true;
    }

    // Takes exactly `digits` digits. A failure part way leaves the earlier ones consumed, so a
    // caller must then give up, unless it asks for one digit at a time.
    bool Number(int digits, int& value) {
        for (value = 0; digits > 0; --digits, Rest.remove_prefix(1)) {
            if (Rest.empty() || !IsDigit(Rest[0])) return false;
            value = value * 10 + (Rest[0] - '0');
        }
        return true;
    }
};

} // namespace

DateTime DateTime::FromTicks(Ticks ticks) {
    ticks = Clamp(ticks, 0, MaxTicks);
    // Both sides are cut to whole days before subtracting, so dates before 1970 come out as
    // correct negative day counts.
    const chrono::year_month_day date{
        chrono::sys_days(chrono::days(ticks / TicksPerDay - UnixEpochTicks / TicksPerDay))};
    const int seconds = static_cast<int>(ticks % TicksPerDay / TicksPerSecond);
    // For example, 3725 seconds into the day is 01:02:05.
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
            seconds / 3600,   seconds / 60 % 60,           seconds % 60};
}

Ticks DateTime::ToTicks() const {
    const Ticks days = chrono::sys_days(DateOf(*this)).time_since_epoch().count();
    return UnixEpochTicks + days * TicksPerDay + Hour * TicksPerHour + Minute * TicksPerMinute +
           Second * TicksPerSecond;
}

std::string FormatIso8601(Ticks utc) {
    const DateTime time = DateTime::FromTicks(utc);
    // `DateTime` holds no fraction, so it is taken from the ticks, clamped as in `FromTicks` to
    // match the other fields.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", time.Year, time.Month, time.Day, time.Hour,
                       time.Minute, time.Second, Clamp(utc, 0, MaxTicks) % TicksPerSecond);
}

std::optional<Ticks> ParseIso8601(std::string_view text) {
    Scanner scan{text};
    DateTime time;
    // `ok` rejects days such as 30 February but accepts year 0, hence the separate check.
    if (!(scan.Number(4, time.Year) && scan.Skip('-') && scan.Number(2, time.Month) && scan.Skip('-') &&
          scan.Number(2, time.Day) && time.Year > 0 && DateOf(time).ok()))
        return std::nullopt;
    if (scan.Rest.empty()) return time.ToTicks();

    // Seconds may be left out, but a second colon must be followed by them.
    if (!((scan.Skip('T') || scan.Skip(' ')) && scan.Number(2, time.Hour) && scan.Skip(':') &&
          scan.Number(2, time.Minute) && (!scan.Skip(':') || scan.Number(2, time.Second))) ||
        time.Hour > 23 || time.Minute > 59 || time.Second > 59)
        return std::nullopt;

    Ticks ticks = time.ToTicks();
    if (scan.Skip('.')) {
        Ticks unit = TicksPerSecond;
        // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and then 500,000
        // ticks. Past the seventh digit the unit is 0, so further digits are read but add nothing.
        for (int digit; scan.Number(1, digit);) ticks += digit * (unit /= 10);
    }
    if (const int sign = scan.Skip('+') ? 1 : scan.Skip('-') ? -1 : 0) {
        int hours = 0, minutes = 0;
        if (!(scan.Number(2, hours) && scan.Skip(':') && scan.Number(2, minutes))) return std::nullopt;
        // The offset is how far local time is ahead of UTC, so 12:00+02:00 becomes 10:00.
        ticks -= sign * (hours * TicksPerHour + minutes * TicksPerMinute);
    } else {
        scan.Skip('Z');
    }
    return scan.Rest.empty() ? std::optional(ticks) : std::nullopt;
}

Ticks Clock::SystemUtcNow() {
    const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + chrono::duration_cast<chrono::nanoseconds>(sinceEpoch).count() / 100;
}

Ticks Clock::UtcNow() { return source ? source() : SystemUtcNow(); }

DateTime Clock::ToLocal(Ticks utc) {
    utc = Clamp(utc, 0, MaxTicks);
    const std::time_t seconds = (utc - UnixEpochTicks) / TicksPerSecond;
    std::tm local{};
    // With a replaced source the offset stays 0, so local time equals UTC whatever the machine's
    // time zone.
    if (!source) localtime_r(&seconds, &local);
    return DateTime::FromTicks(utc + local.tm_gmtoff * TicksPerSecond);
}

DateTime Clock::LocalNow() { return ToLocal(UtcNow()); }

// An empty function brings the system clock back.
void Clock::SetSource(std::function<Ticks()> utcNow) { source = std::move(utcNow); }

} // namespace Tavelorin
