#include "gametool/soak/RandomPlayer.h"
#include "support/BoardTest.h"

namespace {

class BlockerLevelsTest : public BoardTest, public testing::WithParamInterface<const char*> {};

TEST_P(BlockerLevelsTest, IsPlayedToAWin)
{
    Start(gametool::ReadLevel(fmt::format("tests/levels/blockers/{}.xml", GetParam())));
    EXPECT_EQ(gametool::RandomPlayer(1, false).Play(), gametool::RandomPlayer::Outcome::Won)
        << gametool::DescribeBoard();
}

INSTANTIATE_TEST_SUITE_P(, BlockerLevelsTest,
                         testing::Values("belts", "bottle_rack", "chocolate_box", "coins", "curtain", "drill", "ducks",
                                         "fridges", "ice_crushers", "nuggets", "pebbles", "portals", "safe", "snowman",
                                         "stones", "tree", "vases", "water"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
