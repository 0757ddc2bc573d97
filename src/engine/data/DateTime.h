#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time, exact to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static TimeSpan FromMilliseconds(std::int64_t count) { return TimeSpan(count); }
    static TimeSpan FromSeconds(double count) { return TimeSpan(std::llround(count * 1000)); }
    static TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
    static TimeSpan FromDays(double count) { return FromHours(count * 24); }

    // The parts of the span as a countdown shows them; all have its sign.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
    int Milliseconds() const { return static_cast<int>(milliseconds % 1000); }

    double TotalDays() const { return TotalHours() / 24; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    std::int64_t TotalMilliseconds() const { return milliseconds; }

    /// "[-][d.]hh:mm:ss".
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds + other.milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds - other.milliseconds); }
    TimeSpan operator-() const { return TimeSpan(-milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    explicit TimeSpan(std::int64_t milliseconds) : milliseconds(milliseconds) {}

    std::int64_t milliseconds = 0;
};

/// A calendar date and time of day without a time zone; by default the start of 1970. `Clock` tells the current one.
///
/// Patterns: yyyy yy, MMMM (March) MMM MM M, dddd (Friday) ddd dd d, HH H, hh h (12-hour), mm m, ss s, fff, tt (AM/PM).
/// Other characters, and text in 'single quotes', stand for themselves.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(std::int64_t seconds) { return FromUnixMilliseconds(seconds * 1000); }
    static DateTime FromUnixMilliseconds(std::int64_t count) { return DateTime() + TimeSpan::FromMilliseconds(count); }
    /// Reads a text that follows the pattern exactly and names a real date. Knows yyyy, MM, dd, HH, mm and ss, and
    /// their one-letter forms.
    static std::optional<DateTime> TryParse(std::string_view text, std::string_view pattern);

    /// Whole seconds since 1970, truncated towards zero.
    std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
    std::int64_t UnixMilliseconds() const { return sinceEpoch.TotalMilliseconds(); }

    int Year() const;
    /// 1 to 12.
    int Month() const;
    int Day() const;
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const;
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch - span); }
    TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan sinceEpoch) : sinceEpoch(sinceEpoch) {}

    TimeSpan sinceEpoch;
};

} // namespace engine
