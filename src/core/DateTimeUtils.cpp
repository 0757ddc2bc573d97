/*
 * Converts between clock readings, Unix seconds and date values. The getters that return seconds
 * read engine::Clock in its UTC or local form and narrow the result to int through
 * DateTimeToUnixTime. Day bounds come from cutting such a reading down to a whole day.
 */
#include "core/DateTimeUtils.h"

#include "engine/base/Log.h"
#include "engine/data/Clock.h"
#include "engine/data/Format.h"

using engine::Clock;
using engine::DateTime;

int DateTimeUtils::GetCurrentTime()
{
    return DateTimeToUnixTime(Clock::UtcNow());
}

int64_t DateTimeUtils::GetCurrentTimeInMs()
{
    return Clock::UtcNow().UnixMilliseconds();
}

int DateTimeUtils::GetCurrentUtcDate0HourTime()
{
    // Integer division drops the time of day: 200000 / 86400 is 2, so the day starts at 172800.
    const int days = GetCurrentTime() / SECONDS_IN_DAY;
    engine::Log("days {}   day {}", days, days * SECONDS_IN_DAY);
    return days * SECONDS_IN_DAY;
}

int DateTimeUtils::GetCurrentUtcDate24HourTime()
{
    const int days = GetCurrentTime() / SECONDS_IN_DAY;
    // The end is the first second of the next day: at 200000, days is 2 and the result is 3 *
    // 86400 = 259200.
    const int end = DateTimeToUnixTime(UnixStartDate.AddDays(days + 1));
    engine::Log("days {}   _24HourTime {}", days, end);
    return end;
}

int DateTimeUtils::GetCurrentLocalTime()
{
    return DateTimeToUnixTime(Clock::LocalNow());
}

int DateTimeUtils::GetCurrentLocalDate0HourTimeUtc()
{
    return DateTimeToUnixTime(Clock::LocalNow().Date());
}

int DateTimeUtils::GetCurrentLocalDate24HourTimeUtc()
{
    return DateTimeToUnixTime(Clock::LocalNow().Date().AddDays(1));
}

std::string DateTimeUtils::GetCurrentLocalTimeString()
{
    return Clock::LocalNow().ToString("yyyyMMdd-hhmmss");
}

DateTime DateTimeUtils::UnixTimeToDateTime(int unixTime)
{
    return DateTime::FromUnixSeconds(unixTime);
}

int DateTimeUtils::DateTimeToUnixTime(DateTime dateTime)
{
    return static_cast<int>(dateTime.UnixSeconds());
}

DateTime DateTimeUtils::StampToDateTime(std::string_view time)
{
    constexpr size_t SecondsDigits = 10;
    if (time.size() < SecondsDigits)
        throw std::out_of_range(fmt::format("The time stamp \"{}\" is too short", time));
    // Cutting after ten digits drops the milliseconds, if there are any: "1700000000123" is read
    // as 1700000000.
    return Clock::ToLocal(DateTime::FromUnixSeconds(engine::ParseInt64(time.substr(0, SecondsDigits))));
}

int DateTimeUtils::ParceDateString(std::string_view value)
{
    return DateTimeToUnixTime(DateTime::TryParse(value, "yyyy-MM-dd").value_or(UnixStartDate));
}

int DateTimeUtils::UnixTimeToLocalTime(int time)
{
    // With a local clock two hours ahead of UTC, 7200 gives 0, the moment at which that clock
    // shows 02:00.
    return DateTimeToUnixTime(UnixTimeToDateTime(time) - Clock::UtcOffset());
}

bool DateTimeUtils::IsLocalSleepingTime(DateTime dateTime)
{
    // The span crosses midnight, so either test is enough: hours 23 and 3 pass, while 9 and 20 do
    // not.
    return dateTime.Hour() >= 21 || dateTime.Hour() < 9;
}

bool DateTimeUtils::IsTimeOfDay(TimeOfDay timeOfDay)
{
    // Ordered by the clock and not as in the enumeration, because the index is the hour divided by
    // six: 13 / 6 is 2, which is Day.
    constexpr std::array quarters = {TimeOfDay::Night, TimeOfDay::Morning, TimeOfDay::Day, TimeOfDay::Evening};
    return quarters[Clock::LocalNow().Hour() / 6] == timeOfDay;
}

bool DateTimeUtils::IsTimeBetweenDays(int startTime, int day, int daysCount)
{
    // The 64-bit product keeps a large day number from overflowing int.
    const int64_t first = startTime + int64_t{day} * SECONDS_IN_DAY;
    const int now = GetCurrentTime();
    return first <= now && now <= first + int64_t{daysCount} * SECONDS_IN_DAY;
}
