#include "engine/data/Json.h"

#include "engine/data/Format.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

namespace {

/// An object's names in order, each with its value.
std::string Members(const Json& object)
{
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
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(parsed.Members().size(), 500'000u);
    EXPECT_EQ(parsed.Members()[123'456].key, "name123456");
    EXPECT_EQ(parsed.Dump(), text);
}

} // namespace
