/*
 * Sets a virtual clock and checks the day limits, texts and spans that DateTimeUtils derives from
 * it, with times written as offsets from one known midnight.
 */
#include "core/DateTimeUtils.h"

#include "engine/data/Clock.h"

namespace {

using engine::Clock;
using engine::DateTime;

// Midnight of 1 January 2024 in UTC, as Unix seconds.
constexpr int NewYear2024 = 1704067200;
constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

TEST(DateTimeUtils, TheTwoScalesDisagreeAboutTheDay)
{
    // The clock is set in UTC. Eight hours ahead, 19:00 on 31 December is already 03:00 on 1
    // January, so the two scales lie on different dates.
    Clock::UseVirtual({2023, 12, 31, 19});
    Clock::SetUtcOffset(engine::TimeSpan::FromHours(8));
    EXPECT_EQ(DateTimeUtils::GetCurrentTime(), NewYear2024 - 5 * Hour);
    EXPECT_EQ(DateTimeUtils::GetCurrentLocalTime(), NewYear2024 + 3 * Hour);
    EXPECT_EQ(DateTimeUtils::GetCurrentLocalDate0HourTimeUtc(), NewYear2024);
    EXPECT_EQ(DateTimeUtils::GetCurrentLocalDate24HourTimeUtc(), NewYear2024 + Day);
    EXPECT_EQ(DateTimeUtils::GetCurrentUtcDate0HourTime(), NewYear2024 - Day);
    EXPECT_EQ(DateTimeUtils::GetCurrentUtcDate24HourTime(), NewYear2024);
    EXPECT_EQ(DateTimeUtils::UnixTimeToLocalTime(NewYear2024), NewYear2024 - 8 * Hour);
    // The stamp is in milliseconds, its last 999 are dropped, and the result is in local time.
    EXPECT_EQ(DateTimeUtils::StampToDateTime("1704067200999"), DateTime(2024, 1, 1, 8));
    EXPECT_TRUE(DateTimeUtils::IsTimeOfDay(TimeOfDay::Night));
    EXPECT_FALSE(DateTimeUtils::IsTimeOfDay(TimeOfDay::Evening));
}

TEST(DateTimeUtils, Texts)
{
    Clock::UseVirtual({2024, 3, 9, 15, 4, 5});
    // The hour is written on the twelve-hour scale, so 15 becomes 03 with no mark for the
    // afternoon.
    EXPECT_EQ(DateTimeUtils::GetCurrentLocalTimeString(), "20240309-030405");
    EXPECT_EQ(DateTimeUtils::ParceDateString("2024-01-01"), NewYear2024);
    // A date that does not exist or has a blank before it gives 0, while a bad stamp throws.
    EXPECT_EQ(DateTimeUtils::ParceDateString("2024-02-30"), 0);
    EXPECT_EQ(DateTimeUtils::ParceDateString(" 2024-01-01"), 0);
    EXPECT_ANY_THROW(DateTimeUtils::StampToDateTime("170406"));
    EXPECT_ANY_THROW(DateTimeUtils::StampToDateTime("not a stamp"));
}

TEST(DateTimeUtils, ASpanOfDaysIncludesBothEnds)
{
    // Days count from zero, so days 1 to 2 reach from one day after the start to three days after
    // it, both seconds included.
    for (const auto& [offset, inside] :
         {std::pair{Day - 1, false}, {Day, true}, {3 * Day, true}, {3 * Day + 1, false}}) {
        Clock::UseVirtual(DateTime::FromUnixSeconds(NewYear2024 + offset));
        EXPECT_EQ(DateTimeUtils::IsTimeBetweenDays(NewYear2024, 1, 2), inside) << offset;
    }
}

} // namespace
