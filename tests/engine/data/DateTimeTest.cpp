/*
 * Checks the formatting and strict parsing of dates, and a virtual clock that moves only when told
 * to.
 */
#include "engine/data/Clock.h"

namespace engine {
namespace {

TEST(DateTime, FormatsPatterns)
{
    const DateTime time(2024, 3, 9, 15, 4, 5);
    EXPECT_EQ(time.UnixSeconds(), 1709996645);
    // "hh" counts twelve hours, so 15 becomes 03, while "HH" below keeps 15.
    EXPECT_EQ(time.ToString("yyyyMMdd-hhmmss"), "20240309-030405");
    EXPECT_EQ(time.ToString("dddd, MMM d 'at' HH/mm"), "Saturday, Mar 9 at 15/04");
    EXPECT_EQ(time.Date().ToString("h tt"), "12 AM");
    // Times before 1970 round down, so -1 millisecond is 999 milliseconds into the second before.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToString("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    EXPECT_EQ((time - time.AddHours(25.5)).ToString(), "-1.01:30:00");
}

TEST(DateTime, ParsesOnlyExactRealDates)
{
    EXPECT_EQ(DateTime::TryParse("2024-02-29", "yyyy-MM-dd"), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::TryParse("20240309 7:05", "yyyyMMdd H:mm"), DateTime(2024, 3, 9, 7, 5));
    for (const char* text : {"2023-02-29", "2024-13-01", " 2024-01-01", "2024-01-01 ", "2024-1-01", "2024-01", ""})
        EXPECT_EQ(DateTime::TryParse(text, "yyyy-MM-dd"), std::nullopt) << text;
}

TEST(Clock, AVirtualClockFollowsTicksAndJumps)
{
    Clock::UseVirtual(DateTime(2023, 12, 31, 19));
    Clock::SetUtcOffset(TimeSpan::FromHours(8));
    EXPECT_EQ(Clock::LocalNow(), DateTime(2024, 1, 1, 3));

    for (int frame = 0; frame < 3600; ++frame)
        Clock::Tick(1.0 / 60);
    // The 3600 ticks add one minute to both the date and the uptime. A jump moves just the date,
    // so the uptime stays at 60 seconds.
    Clock::Jump(TimeSpan::FromDays(-1));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2023, 12, 30, 19, 1));
    EXPECT_NEAR(Clock::Uptime(), 60, 1e-6);

    // The clock is shared by the whole process, so the virtual one must not outlive this test.
    Clock::UseReal();
    EXPECT_NEAR(Clock::UtcNow().UnixSeconds(), std::time(nullptr), 5);
}

} // namespace
} // namespace engine
