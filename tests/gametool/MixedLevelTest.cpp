/*
 * Opens sixty generated levels in turn and checks that each text comes out the same twice, mixes
 * at least three kinds, parses, and builds a board without a complaint about its data.
 */
#include "gametool/soak/MixedLevel.h"

#include "gametool/soak/DataComplaints.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "support/BoardTest.h"

namespace gametool {
namespace {

using testing::HasSubstr;

using MixedLevelTest = BoardTest;

TEST_F(MixedLevelTest, MixesThreeKindsWithSpecialsAndBuildsWithoutBadData)
{
    DataComplaints complaints;
    for (int seed = 1; seed <= 60; ++seed) {
        const std::string text = MixedLevel(seed);
        EXPECT_EQ(text, MixedLevel(seed)) << seed;
        EXPECT_GE(MixedLevelKinds(seed).size(), 3u) << text;
        EXPECT_THAT(text, HasSubstr("epdType")) << text;
        const auto level = Match3Engine::LevelLoaderXML::TryParseLevel(text, "mixed");
        ASSERT_TRUE(level) << text;
        EXPECT_GE(level->chipCount(), 3) << text;
        OpenLevel(*level);
        EXPECT_THAT(complaints.lines, testing::IsEmpty()) << text;
        // The expectation above lets the loop go on, so the lines are emptied here to keep one
        // seed's complaints from being blamed on the next.
        complaints.lines.clear();
    }
}

} // namespace
} // namespace gametool
