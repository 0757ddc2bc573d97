/*
 * Checks how win rates of campaign levels are judged. File names and level numbers are first
 * turned into numbers and stages; tables of level, stage and percentage then go to CurveFaults,
 * whose flag is true for the bot and false for the random player. It answers with one text for
 * each fault, and an empty list means that the table passes. Many tables sit on or near a limit,
 * so moving a limit means changing the numbers here too.
 */
#include "gametool/soak/CampaignCurve.h"

#include <gmock/gmock.h>

namespace gametool {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Stage = CampaignStage;

TEST(CampaignCurveTest, KnowsCampaignFilesByTheirFolderAndName)
{
    // The folders before MainLevels do not matter, and the digits are read as decimal despite the
    // leading zero.
    EXPECT_EQ(CampaignLevelNumber("assets/leveldesign/MainLevels/st012.xml"), 12);
    EXPECT_EQ(CampaignLevelNumber("/somewhere/MainLevels/st060.xml"), 60);
    // These fail for different reasons: another folder or prefix, a letter among the digits, level
    // zero, another extension, and no path at all.
    for (const char* other : {"tests/levels/plain/three_colors.xml", "leveldesign/MainTPLs/tp005.xml",
                              "MainLevels/st0x1.xml", "MainLevels/st000.xml", "MainLevels/st012.json", "--generated"})
        EXPECT_EQ(CampaignLevelNumber(other), std::nullopt) << other;
}

TEST(CampaignCurveTest, TellsTheStageOfALevel)
{
    EXPECT_EQ(StageOf(5, false), Stage::Early);
    EXPECT_EQ(StageOf(10, false), Stage::Early);
    EXPECT_EQ(StageOf(11, false), Stage::Normal);
    EXPECT_EQ(StageOf(35, false), Stage::Normal);
    EXPECT_EQ(StageOf(39, false), Stage::Hard);
    EXPECT_EQ(StageOf(40, false), Stage::Normal);
    EXPECT_EQ(StageOf(59, false), Stage::Hard);
    // The flag decides here, not the number: without it, 18 lies in the range of normal levels.
    EXPECT_EQ(StageOf(18, true), Stage::Bonus);
}

TEST(CampaignCurveTest, HoldsEachLevelOfTheBotToTheBandOfItsStage)
{
    // On the edges of each band, and a bonus round that every run wins.
    EXPECT_THAT(CurveFaults({{1, Stage::Early, 90},
                             {11, Stage::Normal, 85},
                             {12, Stage::Normal, 60},
                             {18, Stage::Bonus, 100},
                             {38, Stage::Normal, 50},
                             {39, Stage::Hard, 25},
                             {45, Stage::Hard, 60},
                             {46, Stage::Normal, 80}},
                            true),
                IsEmpty());
    // The limits belong to the bands: 90 to 100 for early levels, 50 to 85 for normal and 25 to 60
    // for hard ones. Level 21 at 70% is inside its band and so is missing from the faults.
    EXPECT_THAT(CurveFaults({{3, Stage::Early, 85},
                             {11, Stage::Normal, 90},
                             {21, Stage::Normal, 70},
                             {31, Stage::Normal, 45},
                             {45, Stage::Hard, 65},
                             {59, Stage::Hard, 20}},
                            true),
                ElementsAre("level 3: the bot won 85%, not 90% to 100%", "level 11: the bot won 90%, not 50% to 85%",
                            "level 31: the bot won 45%, not 50% to 85%", "level 45: the bot won 65%, not 25% to 60%",
                            "level 59: the bot won 20%, not 25% to 60%"));
}

TEST(CampaignCurveTest, WantsARestAfterAHardLevelAndNoSteepFall)
{
    // Ten points more than the hard level are too few for a rest; the next table has fifteen,
    // which are enough.
    EXPECT_THAT(CurveFaults({{38, Stage::Normal, 60}, {39, Stage::Hard, 50}, {40, Stage::Normal, 60}}, true),
                ElementsAre("level 40: won 60% after the hard level 39 (50%), no rest"));
    EXPECT_THAT(CurveFaults({{38, Stage::Normal, 60}, {39, Stage::Hard, 50}, {40, Stage::Normal, 65}}, true),
                IsEmpty());
    // Both rates are within the normal band, so only the fall of 35 points can be at fault. A fall
    // of 25, from 85 to 60, passed in the table of band edges.
    EXPECT_THAT(CurveFaults({{11, Stage::Normal, 85}, {12, Stage::Normal, 50}}, true),
                ElementsAre(HasSubstr("level 12: won 50% after 85% on level 11")));
    // A fall over a hard level is no fall from one normal level to the next, but one over a bonus round is; levels
    // left out of the table say nothing of it.
    EXPECT_THAT(CurveFaults({{44, Stage::Normal, 85}, {45, Stage::Hard, 40}, {46, Stage::Normal, 50}}, true),
                ElementsAre(HasSubstr("no rest")));
    EXPECT_THAT(CurveFaults({{17, Stage::Normal, 85}, {18, Stage::Bonus, 100}, {19, Stage::Normal, 50}}, true),
                ElementsAre(HasSubstr("level 19: won 50% after 85% on level 17")));
    // The same fall as before, but levels 21 and 33 are not neighbours.
    EXPECT_THAT(CurveFaults({{21, Stage::Normal, 85}, {33, Stage::Normal, 50}}, true), IsEmpty());
}

TEST(CampaignCurveTest, WantsTheChallengeToRiseOverAWholeTable)
{
    const auto table = [](int first, int last) {
        std::vector<CampaignRate> rates;
        // Multiplies before dividing, as whole numbers: dividing first would leave every level but
        // the last at the first rate. For 70 to 65, the first ten levels average 69.6 and the last
        // ten 66.3, which the fault below shows as 70% and 66%.
        for (int level = 11; level <= 40; ++level)
            rates.push_back({level, Stage::Normal, first + (last - first) * (level - 11) / 29});
        return rates;
    };
    EXPECT_THAT(CurveFaults(table(80, 60), true), IsEmpty());
    EXPECT_THAT(CurveFaults(table(70, 65), true),
                ElementsAre("the first ten normal levels are won 70% of the time, the last ten 66%: the challenge "
                            "rises by less than 10 points"));
    // A part of the campaign says nothing of the rise.
    const std::vector<CampaignRate> flat = table(70, 70);
    // Without its first five levels the table starts at 16, and even a flat curve passes.
    EXPECT_THAT(CurveFaults(std::vector(flat.begin() + 5, flat.end()), true), IsEmpty());
}

TEST(CampaignCurveTest, LetsTheRandomPlayerLoseFromLevelFiveOn)
{
    // Level 4 may be won every time, level 5 at most 95%. Level 40 is only ten points above the
    // hard level 39, which would be a fault for the bot, but the random player is not held to a
    // rest.
    EXPECT_THAT(CurveFaults({{4, Stage::Early, 100},
                             {5, Stage::Early, 95},
                             {18, Stage::Bonus, 100},
                             {21, Stage::Normal, 45},
                             {39, Stage::Hard, 0},
                             {40, Stage::Normal, 10}},
                            false),
                IsEmpty());
    EXPECT_THAT(CurveFaults({{6, Stage::Early, 100}, {21, Stage::Normal, 50}, {39, Stage::Hard, 55}}, false),
                ElementsAre("level 6: the random player won 100%, not 0% to 95%",
                            "level 21: the random player won 50%, not 0% to 49%",
                            "level 39: the random player won 55%, not 0% to 49%"));
}

} // namespace
} // namespace gametool
