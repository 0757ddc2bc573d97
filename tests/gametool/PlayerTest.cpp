/*
 * Plays turns on small staged boards and checks the gesture reported, the moves and goal counts
 * that follow, and the text of the failure when the board stops answering.
 */
#include "gametool/board/Player.h"

#include "gametool/Failure.h"
#include "match3/input/ControlAssistant.h"
#include "support/BoardTest.h"

namespace gametool {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct PlayerTest : BoardTest {};

TEST_F(PlayerTest, ItSwipesTheBotsMoveWithTheFinger)
{
    // The bot goes for the goal's colour.
    Start("rryr gbpy bbgb", {}, GoalXml(Match3Engine::ChipType::ChipRed, 10) + MovesXml(5));
    const Played played = PlayTurn();
    // Rows are written from the top, so y 2 is "rryr"; swapping its third and fourth cells gives
    // "rrry", three reds in a row.
    EXPECT_EQ(played.gesture, "swipe 2,2 3,2");
    EXPECT_FALSE(played.lesson);
    Rest();
    EXPECT_EQ(MovesLeft(), 4);
    EXPECT_EQ(Collected(Match3Engine::ChipType::ChipRed), 3);
}

TEST_F(PlayerTest, ABoardThatNeverTakesAMoveFailsWithItsPicture)
{
    Start("rryr gbpy bbgb");
    // The board has a move to offer, but with the input locked no swipe can carry it out.
    Match3Engine::ControlAssistant::LockInput();
    EXPECT_THAT([] { PlayTurn(); },
                testing::ThrowsMessage<Failure>(AllOf(HasSubstr("nothing has changed for 60 seconds"),
                                                      HasSubstr("moves:"), HasSubstr("windows:"))));
    EXPECT_THAT([] { PlayLevel(1, [](const Played&) {}); }, testing::ThrowsMessage<Failure>(HasSubstr("goals:")));
}

} // namespace
} // namespace gametool
