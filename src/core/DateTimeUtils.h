#pragma once

#include "engine/base/Enum.h"
#include "engine/data/DateTime.h"

ENGINE_ENUM(TimeOfDay, Day, Night, Morning, Evening);

/// The game's clock, in whole seconds on two scales that must not be mixed: the Unix scale, and the local scale, which
/// is the device's wall clock read as if it were UTC.
class DateTimeUtils {
public:
    static constexpr int SECONDS_IN_DAY = 86400;
    static constexpr engine::DateTime UnixStartDate{};

    // The Unix scale.
    static int GetCurrentTime();
    static int64_t GetCurrentTimeInMs();
    static int GetCurrentUtcDate0HourTime();
    static int GetCurrentUtcDate24HourTime();

    // The local scale.
    static int GetCurrentLocalTime();
    static int GetCurrentLocalDate0HourTimeUtc();
    static int GetCurrentLocalDate24HourTimeUtc();

    /// "yyyyMMdd-hhmmss", on the 12-hour clock.
    static std::string GetCurrentLocalTimeString();

    static engine::DateTime UnixTimeToDateTime(int unixTime);
    static int DateTimeToUnixTime(engine::DateTime dateTime);
    /// The local time of a server stamp in seconds or milliseconds. Throws unless it starts with ten digits.
    static engine::DateTime StampToDateTime(std::string_view time);
    /// The Unix time at which a "yyyy-MM-dd" date starts in UTC; 0 for any other text.
    static int ParceDateString(std::string_view value);
    /// Subtracts the UTC offset: the moment at which the local clock shows `time`.
    static int UnixTimeToLocalTime(int time);

    static bool IsLocalSleepingTime(engine::DateTime dateTime);
    static bool IsTimeOfDay(TimeOfDay timeOfDay);
    /// Whether now lies in the `daysCount` days that begin `day` days after `startTime`, both ends included.
    static bool IsTimeBetweenDays(int startTime, int day, int daysCount);
};
