/*
 * Plays each listed creature level from its XML file with the random player and expects a win; a
 * failure shows the board.
 */
#include "gametool/soak/RandomPlayer.h"
#include "support/BoardTest.h"

namespace {

class CreatureLevelsTest : public BoardTest, public testing::WithParamInterface<const char*> {};

TEST_P(CreatureLevelsTest, IsPlayedToAWin)
{
    Start(gametool::ReadLevel(fmt::format("tests/levels/creatures/{}.xml", GetParam())));
    EXPECT_EQ(gametool::RandomPlayer(1, false).Play(), gametool::RandomPlayer::Outcome::Won)
        << gametool::DescribeBoard();
}

// The file name is also the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CreatureLevelsTest,
                         testing::Values("dropped_jars", "ghosts", "golems", "ice_packs", "lizards", "maps",
                                         "time_bombs", "unicorn"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
