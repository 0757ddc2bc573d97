/*
 * Checks the two forms of a parameter bag: typed maps filled by the Put methods, and three texts
 * that Serialize makes from them and DeSerialize reads back. The texts are open members, so the
 * tests copy them between bags or write them by hand. DeSerialize adds to the maps as they stand,
 * which is why it belongs on an empty bag. The format escapes nothing, so a value containing the
 * pair end cannot survive the trip.
 */
#include "analytics/backoffice/CustomParams.h"

#include <gtest/gtest.h>

using KelpGamesBackOfficeSDK::CustomParams;

namespace {

TEST(CustomParamsTest, TextFormListsPairsInFirstPutOrderAndReadsBack)
{
    CustomParams bag;
    EXPECT_EQ(bag.Size(), 0);
    EXPECT_FALSE(bag.strMapLong.has_value()) << "only Serialize sets the texts";
    bag.PutDouble("gamespeed", 1);
    // Widened to 64 bits, 0.35f is about 0.34999999403953552, and the text keeps 15 significant
    // digits of it.
    bag.PutDouble("ratio", static_cast<double>(0.35f));
    bag.PutString("usertag", "A7");
    bag.PutString("empty", std::nullopt);
    bag.PutInt("level_id", 9);
    bag.PutInt("complete", 1);
    // The key keeps its first position, so level_id;12 still stands before complete;1 in the text.
    bag.PutInt("level_id", 12); // replaced in place
    bag.PutInt("minus", -1);
    bag.PutLong("ratio", 5); // the same key in a second map
    bag.Serialize();
    EXPECT_EQ(bag.strMapDuble, "gamespeed;1@@ratio;0.349999994039536@@");
    EXPECT_EQ(bag.strMapString, "usertag@;A7@@empty@;@@");
    EXPECT_EQ(bag.strMapLong, "level_id;12@@complete;1@@minus;-1@@ratio;5@@");

    CustomParams copy;
    copy.strMapDuble = bag.strMapDuble;
    copy.strMapString = bag.strMapString;
    copy.strMapLong = bag.strMapLong;
    copy.DeSerialize();
    EXPECT_EQ(copy.DoubleMap(), bag.DoubleMap()) << "a 32-bit real reads back exactly";
    EXPECT_EQ(copy.LongMap(), bag.LongMap());
    EXPECT_EQ(copy.GetString("empty"), "") << "a null text comes back empty";
    // Two reals, two strings and four integers; "ratio" counts twice, because keys are unique only
    // within one map.
    EXPECT_EQ(copy.Size(), 8);
    copy.Serialize();
    EXPECT_EQ(copy.strMapLong, bag.strMapLong);

    CustomParams fresh;
    fresh.Serialize();
    EXPECT_EQ(fresh.strMapDuble, "");
    fresh.DeSerialize();
    EXPECT_EQ(fresh.Size(), 0);
}

TEST(CustomParamsTest, IntegersServeBooleansAndThirtyTwoBitReads)
{
    CustomParams bag;
    bag.PutBool("yes", true);
    bag.PutInt("two", 2);
    // The value is 4294967297, whose high half is lost in the 32-bit read.
    bag.PutLong("big", (std::int64_t{1} << 32) + 1);
    EXPECT_EQ(bag.GetInt("yes"), 1);
    EXPECT_TRUE(bag.GetBool("yes"));
    // A stored 2 is not true, although ContainsBool finds it: the key is shared with the integers,
    // and being nonzero is not enough.
    EXPECT_FALSE(bag.GetBool("two"));
    EXPECT_TRUE(bag.ContainsBool("two"));
    EXPECT_EQ(bag.GetInt("big"), 1) << "the low 32 bits";
    EXPECT_EQ(bag.GetLong("absent"), 0);
    EXPECT_FALSE(bag.GetString("absent").has_value());
    EXPECT_EQ(bag.GetDouble("absent"), 0.0);
}

TEST(CustomParamsTest, BrokenTextsFailAndKeepWhatWasReadBefore)
{
    struct Case {
        const char* integers;
        size_t keptPairs;
    };
    for (const auto& [integers, kept] : {
             Case{"a;1@@a;2@@", 1},     // a key twice
             Case{"a;1@@b2@@c;3@@", 1}, // no separator
             Case{"a;x@@", 0},          // no number
         }) {
        SCOPED_TRACE(integers);
        CustomParams bag;
        bag.strMapLong = integers;
        EXPECT_THROW(bag.DeSerialize(), std::runtime_error);
        // Pairs are added one by one and a failure takes none back, so a caller that catches the
        // error holds a partly filled bag.
        EXPECT_EQ(bag.LongMap().size(), kept);
    }

    CustomParams twice;
    twice.PutInt("a", 1);
    twice.Serialize();
    EXPECT_THROW(twice.DeSerialize(), std::runtime_error) << "every key is already there";

    CustomParams unterminated;
    unterminated.strMapLong = "a;1@@b;2";
    unterminated.DeSerialize();
    EXPECT_FALSE(unterminated.ContainsInt("b")) << "a last pair without its end is lost";

    CustomParams split;
    // The text is cut at each "@@" into "t@;x" and "y", and the second piece has no separator.
    split.strMapString = "t@;x@@y@@";
    EXPECT_THROW(split.DeSerialize(), std::runtime_error) << "a value that holds the pair end breaks the text";
}

} // namespace
