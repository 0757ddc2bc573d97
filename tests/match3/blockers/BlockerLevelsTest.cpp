/*
 * Plays each blocker level to a win, then damages the same level files at random and checks that
 * each copy is either refused or runs on a board.
 */
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "gametool/Failure.h"
#include "gametool/soak/RandomPlayer.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "support/BoardTest.h"
#include "support/Mutation.h"

namespace {

// Both tests draw on this list. The names are also used as test names, so each must be unique and
// hold only letters, digits and underscores.
constexpr std::array BlockerLevels{"belts", "bottle_rack", "chocolate_box", "coins",   "curtain", "drill",
                                   "ducks", "fridges",     "ice_crushers",  "nuggets", "pebbles", "portals",
                                   "safe",  "snowman",     "stones",        "tree",    "vases",   "water"};

class BlockerLevelsTest : public BoardTest, public testing::WithParamInterface<const char*> {};

TEST_P(BlockerLevelsTest, IsPlayedToAWin)
{
    Start(gametool::ReadLevel(fmt::format("tests/levels/blockers/{}.xml", GetParam())));
    EXPECT_EQ(gametool::RandomPlayer(1, false).Play(), gametool::RandomPlayer::Outcome::Won)
        << gametool::DescribeBoard();
}

INSTANTIATE_TEST_SUITE_P(, BlockerLevelsTest, testing::ValuesIn(BlockerLevels),
                         [](const auto& info) { return std::string(info.param); });

using MutatedBlockerLevelsTest = BoardTest;

TEST_F(MutatedBlockerLevelsTest, NoneBreaksTheBoard)
{
    // The fixed seed repeats the same mutations in each run, so that a failure can be found again.
    engine::RandomGenerator random(5);
    int opened = 0;
    for (int run = 0; run < 1000; ++run) {
        // The eighteen levels take turns: run 18 starts again with "belts", and a thousand runs
        // use each one 55 or 56 times.
        const std::string path = fmt::format("{}/tests/levels/blockers/{}.xml", engine::ProjectFolder(),
                                             BlockerLevels[run % BlockerLevels.size()]);
        const std::string text = Mutated(*engine::Files::Read(path), random);
        const auto level = Match3Engine::LevelLoaderXML::TryParseLevel(text, path);
        if (!level)
            continue;
        try {
            Start(*level);
        } catch (const gametool::Failure& failure) {
            // Values that the reader takes but cannot read back when the level opens are refused there.
            if (!std::string_view(failure.what()).starts_with("there is no readable level"))
                throw;
            continue;
        }
        // A few frames of play bring out damage that opening the level alone would not show.
        RunFrames(20);
        ++opened;
    }
    // Without this bound the test would still pass if nearly all the mutated texts were refused
    // and hardly a board ran.
    EXPECT_GT(opened, 150) << "many mutations still make a level";
}

} // namespace
