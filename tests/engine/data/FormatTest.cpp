/*
 * Pins down how values become text and text becomes numbers. ToString applies one format to one
 * value, Format fills numbered placeholders with such texts, and the TryParse functions return
 * nothing for text that is not wholly a number.
 */
#include "engine/data/Format.h"

#include "engine/data/DateTime.h"

namespace engine {
namespace {

TEST(Format, WritesNumbers)
{
    // Halves round away from zero by the decimal digits: 2.675 is stored slightly below that
    // value, yet gives 2.68. A result that rounds to zero loses its minus sign. The smallest
    // 64-bit integer is included because its negation does not fit the type.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {1234, "00", "1234"},
        {0, "00", "00"},
        {10, "X2", "0A"},
        {2.675, "F2", "2.68"},
        {999.995f, "F2", "1000.00"},
        {-0.001, "F2", "0.00"},
        {512, "F2", "512.00"},
        {2.5f, "0", "3"},
        {-1234567, "N0", "-1,234,567"},
        {0.505f, "P0", "51 %"},
        {0.05f, "00%", "05%"},
        {1.f, "00%", "100%"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {0.1f, "", "0.1"},
        {3.f, "", "3"},
        {1e7f, "", "10000000"},
        {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
        {NAN, "F2", "NaN"}};
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(ToString(value, format), expected) << format;
}

TEST(Format, GroupsTheDigitsOfANumberThatAPersonReads)
{
    // The groups are split by no-break spaces, counted from the right without the sign.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1\u00a0000"},
        {-1500, "-1\u00a0500"},
        {1234567, "1\u00a0234\u00a0567"},
        {std::numeric_limits<std::int64_t>::max(), "9\u00a0223\u00a0372\u00a0036\u00a0854\u00a0775\u00a0807"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(GroupedNumber(value), expected) << value;
}

TEST(Format, FillsPlaceholders)
{
    enum class Kind { Third = 2 };
    EXPECT_EQ(Format("{1:00}:{0:00} {1}", 5, 9), "09:05 9");
    // Doubled braces stand for one brace. A width pads on the left, a negative one on the right,
    // and counts characters: "né" is three bytes but gets two spaces.
    EXPECT_EQ(Format("{{{0}}} [{1,4}] [{1,-4}]", true, "né"), "{True} [  né] [né  ]");
    // An inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0} {1} {2}", Kind::Third, TimeSpan::FromSeconds(61), std::string("{0}")), "2 00:01:01 {0}");
    EXPECT_EQ(Join(std::vector<std::string>{"", "a", ""}, ","), ",a,");
}

TEST(Format, LeavesBadPlaceholdersAlone)
{
    // With one argument, index 1 is already out of range.
    for (const char* pattern : {"{1}", "{", "}", "{x}", "{0", "{-1}", "{}", "{0,99999999}"})
        EXPECT_EQ(Format(pattern, 1), pattern);
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Format, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    EXPECT_EQ(TryParseInt64("-3000000000"), -3000000000);
    EXPECT_EQ(TryParseFloat("1.5e2"), 150.f);
    // The last text is one more than the largest int.
    for (const char* text : {"", "+", "+-1", "1x", "1.0", "1 2", "2147483648"})
        EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
    // 1e99 is a number, but too large for a float.
    for (const char* text : {"1,5", "nan", "1e99"})
        EXPECT_EQ(TryParseFloat(text), std::nullopt) << text;
    EXPECT_THAT([] { ParseInt("many"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("many")));
}

} // namespace
} // namespace engine
