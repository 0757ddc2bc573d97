/*
 * Checks splitting, UTF-8 and URL helpers on their edge cases.
 */
#include "engine/data/Strings.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitsTrimsAndReplaces)
{
    EXPECT_THAT(Split(";a;;b", ';'), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", "::"), ElementsAre(""));
    // Each character of ", " separates by itself, since "a,,b" is split too.
    EXPECT_THAT(SplitNonEmpty(", a,,b", ", "), ElementsAre("a", "b"));
    EXPECT_EQ(Trim(" \ta b\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
}

TEST(Strings, WorksOnCharacters)
{
    const std::string text = "aé中😀";
    EXPECT_EQ(DecodeUtf8(text), U"aé中😀");
    EXPECT_EQ(EncodeUtf8(U"aé中😀"), text);
    EXPECT_EQ(Utf8Length(text), 4);
    // The count of 9 runs past the end and is cut to the two characters left.
    EXPECT_EQ(Utf8Substring(text, 2, 9), "中😀");
    EXPECT_EQ(ToUpper("zh_é×ёж中\xFF"), "ZH_É×ЁЖ中\xFF");
    EXPECT_TRUE(EqualsIgnoreCase("Ёж", "ёЖ"));
}

TEST(Strings, ReplacesInvalidBytes)
{
    // The "a" is joined at run time, because inside the literal it would be read as another hex
    // digit.
    for (const char* bytes : {"\x80", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_EQ(DecodeUtf8(bytes + std::string("a")), U"\uFFFDa");
    EXPECT_EQ(DecodeUtf8("\xF0\x9F"), U"\uFFFD");
}

TEST(Strings, EscapesUrls)
{
    EXPECT_EQ(EscapeUrl("a b+/é~"), "a%20b%2B%2F%C3%A9~");
    // A plus is read as a space, though EscapeUrl writes %20.
    EXPECT_EQ(UnescapeUrl("a+b%2B%c3%A9"), "a b+é");
    EXPECT_EQ(UnescapeUrl("%zz%4"), "%zz%4");
}

} // namespace
} // namespace engine
