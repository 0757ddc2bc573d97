#include "match3/elements/ElementTest.h"

#include "gametool/soak/RandomPlayer.h"
#include "match3/level/records/FieldData.h"

using namespace Match3Engine;

class ElementLevelsTest : public BoardTest, public testing::WithParamInterface<const char*> {};

TEST_P(ElementLevelsTest, IsPlayedToAWin)
{
    FieldData level = gametool::ReadLevel(fmt::format("tests/levels/elements/{}.xml", GetParam()));
    level.seed = 1;
    // The player is random, and needs more moves than a person.
    level.levelBalance->moves = 300;
    Start(std::move(level));
    EXPECT_EQ(gametool::RandomPlayer(1, false).Play(), gametool::RandomPlayer::Outcome::Won);
}

INSTANTIATE_TEST_SUITE_P(, ElementLevelsTest,
                         testing::Values("bubble_machines", "caps", "color_bottles", "crates", "grass", "ground", "gum",
                                         "honey", "jam", "jam_rolls", "joy_eggs", "lamps", "lawnmowers", "locks",
                                         "mailboxes", "milkshakes", "placeholders", "shells", "soda",
                                         "walls_and_water"),
                         [](const auto& level) { return level.param; });
