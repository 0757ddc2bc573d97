/*
 * Checks how Json parses and writes objects and texts, comparing the output byte for byte, and
 * that large objects parse in reasonable time.
 */
#include "engine/data/Json.h"

#include "engine/data/Format.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

namespace {

/// An object's names in order, each with its value.
std::string Members(const Json& object)
{
    // Leaves a space after each member, the last included, which the expected texts repeat.
    std::string text;
    for (const auto& [key, value] : object.Members())
        text += key + "=" + value.Dump() + " ";
    return text;
}

TEST(JsonTest, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValueInSmallAndLargeObjects)
{
    std::string many = R"({"a":1)";
    for (int i = 0; i < 100; ++i)
        many += fmt::format(R"(,"k{}":{})", i, i);
    // The names given again add nothing to the count: "a", the hundred k names and "b" make 102.
    // As "a" keeps place 0 and k0 follows at 1, k5 stays at 6.
    many += R"(,"a":2,"k5":"five","b":[1],"a":{"c":3}})";
    const struct {
        std::string text;
        std::string members;
    } cases[] = {
        {R"({"a":1,"b":2,"a":3})", "a=3 b=2 "},
        {R"({"x":{"y":1,"y":2},"x":{"z":0}})", R"(x={"z":0} )"},
        {many, ""},
    };
    for (const auto& [text, members] : cases) {
        const Json parsed = Json::Parse(text);
        // An empty expectation marks the large object, which is checked member by member below.
        if (!members.empty()) {
            EXPECT_EQ(Members(parsed), members) << text;
            continue;
        }
        ASSERT_EQ(parsed.Members().size(), 102u);
        EXPECT_EQ(parsed.Members().front().key, "a");
        EXPECT_EQ(parsed["a"].Dump(), R"({"c":3})");
        EXPECT_EQ(parsed["k5"].AsString(), "five");
        EXPECT_EQ(parsed.Members()[6].key, "k5");
        EXPECT_EQ(parsed["k99"].AsInt(), 99);
        EXPECT_EQ(parsed.Members().back().key, "b");
    }
}

TEST(JsonTest, TextsAreWrittenAsTheyStandOrEscapedAndBytesThatAreNoUtf8AreReplaced)
{
    const struct {
        std::string text, written;
    } cases[] = {
        {"Warm Hearth 1_3_5 /?~", R"("Warm Hearth 1_3_5 /?~")"},
        {"", R"("")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"tab\tline\nend\r\b\f", R"("tab\tline\nend\r\b\f")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"Caf\xc3\xa9 \xe2\x80\xae", "\"Caf\xc3\xa9 \xe2\x80\xae\""},
        {"bad \xff\xfe", "\"bad \xef\xbf\xbd\xef\xbf\xbd\""},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json(text).Dump(), written) << text;
        // Names are escaped by the same rules as values.
        EXPECT_EQ(Json::Object({{text, 1}}).Dump(), "{" + written + ":1}") << text;
        // Reading the written form gives the text back, except where bytes were replaced: 0xFF and
        // 0xFE each become one U+FFFD, and the originals are lost.
        EXPECT_EQ(Json::Parse(written).AsString(), text.starts_with("bad") ? "bad \ufffd\ufffd" : text);
    }
}

TEST(JsonTest, AnObjectOfManyMembersCostsAboutAsMuchAsItsText)
{
    // Half a million names, as in a few megabytes of a request: looked for one by one, each among those before it,
    // they take minutes.
    std::string text = "{";
    for (int i = 0; i < 500'000; ++i)
        text += fmt::format(R"({}"name{}":{})", i == 0 ? "" : ",", i, i);
    text += "}";
    const auto start = std::chrono::steady_clock::now();
    const Json parsed = Json::Parse(text);
    // Comparing each name with those before it would take about 125 billion comparisons, so the
    // generous limit tells the two ways apart even on a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(parsed.Members().size(), 500'000u);
    EXPECT_EQ(parsed.Members()[123'456].key, "name123456");
    // Equal text also proves that the order of all members was kept.
    EXPECT_EQ(parsed.Dump(), text);
}

} // namespace
