/*
 * Checks that a rocket's first tap takes aim and that its second either fires along a shared row
 * or column or only dismisses the aim.
 */
#include "match3/input/ControlAssistant.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

using SwapRocketHandlerVisitorTest = BoardTest;

TEST_F(SwapRocketHandlerVisitorTest, TheSecondTapFiresOnlyAlongARowOrColumn)
{
    Start("gbypg ypgb_ rrgrb");
    Board().GetNewSwapRocket(4, 1, Board().PositionByXY(4, 1));
    Rest();
    const Ref<Chip> rocket = ChipAt(4, 1), inItsRow = ChipAt(0, 1);
    const auto isAiming = [] { return &ControlAssistant::main->Visitor() != &DefaultHandlerVisitor::GetInstance(); };

    // The rocket itself and a diagonal neighbour both dismiss the aim.
    for (const Position dismissal : {Position{4, 1}, Position{3, 0}}) {
        Tap({4, 1});
        EXPECT_TRUE(isAiming());
        Tap(dismissal);
        EXPECT_FALSE(isAiming());
        EXPECT_TRUE(rocket);
    }
    Tap({4, 1});
    // Shares row 1 with the rocket, so the chip beyond it at (0, 1) goes too.
    Tap({1, 1});
    EXPECT_FALSE(isAiming());
    EXPECT_FALSE(rocket);
    EXPECT_FALSE(inItsRow);
}
