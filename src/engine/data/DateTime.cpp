/*
 * Converts between a count of milliseconds since 1970 and calendar fields, and writes and reads
 * dates by pattern. Only the count is stored, so each field is worked out anew when asked for.
 * `ToString` and `TryParse` both cut their pattern up with `TakePiece`, so quotes and runs of
 * letters are split alike in both directions.
 */
#include "engine/data/DateTime.h"

#include <chrono>

#include "engine/data/Format.h"
#include "engine/data/Strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t MillisecondsInDay = 86'400'000;
constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Does not check the date; `ok` on the result tells whether it exists.
chrono::year_month_day CalendarDay(int year, int month, int day)
{
    return chrono::year(year) / month / day;
}

chrono::year_month_day CalendarDay(DateTime time)
{
    // Going back to midnight first makes the division exact before 1970 too: -1 ms becomes
    // -86,400,000 and so day -1, where dividing it directly would give day 0.
    return chrono::sys_days(chrono::days(time.Date().UnixMilliseconds() / MillisecondsInDay));
}

/// A run of one field letter, or (with no letter) literal text.
struct PatternPiece {
    char letter = 0;
    std::string_view text;
};

// Cuts the next piece off the front of the pattern, which must not be empty.
PatternPiece TakePiece(std::string_view& pattern)
{
    const char first = pattern[0];
    if (first == '\'') {
        // Without a closing quote the rest of the pattern is literal, and the `min` below keeps
        // the cut within it.
        const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
        pattern.remove_prefix(std::min(quoted.size() + 2, pattern.size()));
        return {0, quoted};
    }
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(first));
    pattern.remove_prefix(run.size());
    // Other characters get letter 0, which marks literal text.
    return {Contains("yMdHhmsft", run.substr(0, 1)) ? first : '\0', run};
}

std::string FormatPiece(DateTime time, PatternPiece piece)
{
    const int width = static_cast<int>(piece.text.size());
    // The width is a minimum: 7 gives "07" for "dd" and "7" for "d", while 12 stays "12" for both.
    const auto number = [width](int value) { return fmt::format("{:0{}}", value, width); };
    const auto name = [width](std::string_view full) { return std::string(width == 3 ? full.substr(0, 3) : full); };
    switch (piece.letter) {
    case 'y': return number(width <= 2 ? time.Year() % 100 : time.Year());
    case 'M': return width <= 2 ? number(time.Month()) : name(MonthNames[time.Month() - 1]);
    case 'd': return width <= 2 ? number(time.Day()) : name(DayNames[time.DayOfWeek()]);
    case 'H': return number(time.Hour());
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    case 'h': return number((time.Hour() + 11) % 12 + 1);
    case 'm': return number(time.Minute());
    case 's': return number(time.Second());
    // Cuts from the left of three digits: 45 ms is "045", and "ff" shows "04".
    case 'f': return fmt::format("{:03}", time.TimeOfDay().Milliseconds()).substr(0, width);
    case 't': return time.Hour() < 12 ? "AM" : "PM";
    default: return std::string(piece.text);
    }
}

/// Takes exactly `width` digits off the text; for a width of 1, one or two.
std::optional<int> TakeNumber(std::string_view& text, size_t width)
{
    // The upper limit lets fields stand without a separator: "yyyyMMdd" splits "20240315" into
    // 2024, 03 and 15.
    const std::string_view digits =
        text.substr(0, std::min(text.find_first_not_of("0123456789"), std::max<size_t>(width, 2)));
    text.remove_prefix(digits.size());
    return digits.size() < width ? std::nullopt : TryParseInt(digits);
}

} // namespace

std::string TimeSpan::ToString() const
{
    // Turned positive first, since the parts carry the sign: -90 seconds becomes "-00:01:30".
    if (milliseconds < 0)
        return "-" + (-*this).ToString();
    return fmt::format("{}{:02}:{:02}:{:02}", Days() > 0 ? fmt::format("{}.", Days()) : "", Hours(), Minutes(),
                       Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch();
    // The parts are simply added, so hour 24 is midnight of the next day; `TryParse` does its own
    // range checks.
    const chrono::milliseconds total = days + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    sinceEpoch = TimeSpan::FromMilliseconds(total.count());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::string_view pattern)
{
    // A letter's place here is its index in `fields`. Fields that the pattern leaves out keep
    // their value from the start of 1970.
    constexpr std::string_view letters = "yMdHms";
    std::array fields = {1970, 1, 1, 0, 0, 0};
    while (!pattern.empty()) {
        const PatternPiece piece = TakePiece(pattern);
        if (const size_t field = letters.find(piece.letter); field != std::string_view::npos) {
            const auto number = TakeNumber(text, piece.text.size());
            if (!number)
                return std::nullopt;
            fields[field] = *number;
        } else if (text.starts_with(piece.text)) {
            text.remove_prefix(piece.text.size());
        } else {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second] = fields;
    // Text left over after the pattern is refused, as are days such as 31 April.
    if (!text.empty() || year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const
{
    // A `chrono::month` converts only to unsigned, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(CalendarDay(*this)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const
{
    // `%` keeps the sign, so a day is added: -1 ms gives 86,399,999, the last millisecond of 31
    // December 1969.
    return TimeSpan::FromMilliseconds((UnixMilliseconds() % MillisecondsInDay + MillisecondsInDay) % MillisecondsInDay);
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    // `TakePiece` removes at least one character each time, so the loop ends.
    while (!pattern.empty())
        text += FormatPiece(*this, TakePiece(pattern));
    return text;
}

} // namespace engine
