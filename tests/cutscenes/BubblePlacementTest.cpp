#include "cutscenes/bubbles/BubblePlacement.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Rect;

namespace {

bool Meet(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Moved(const Rect& box, Vec2 shift)
{
    return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

TEST(BubblePlacementTest, ABubbleTakesTheShortestWayClearOfWhatItCoversAndStaysOnTheScreen)
{
    constexpr float gap = BubblePlacement::Gap;
    const Rect screen{0, 0, 1000, 1000};
    const Rect bubble{400, 400, 200, 100};
    struct Case {
        const char* what;
        std::vector<Rect> obstacles;
        Vec2 shift;
    };
    const std::vector<Case> cases{
        {"nothing in the way", {{0, 0, 100, 100}}, {0, 0}},
        {"a button under its top edge goes below it", {{350, 480, 300, 100}}, {0, 480 - gap - 500}},
        {"a button under its right end pushes it left", {{580, 300, 100, 300}}, {580 - gap - 600, 0}},
        {"a button wider than the screen leaves the way up or down", {{-500, 380, 2000, 60}}, {0, 440 + gap - 400}},
        // Left of the first is the second; below both is the shortest way out.
        {"two buttons side by side", {{380, 450, 120, 200}, {260, 450, 120, 200}}, {0, 450 - gap - 500}},
        // Up and down meet the screen's edges, so it moves sideways.
        {"a button as tall as the screen", {{450, -200, 50, 1400}}, {500 + gap - 400, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 shift = BubblePlacement::ClearingShift(bubble, c.obstacles, screen);
        EXPECT_NEAR(shift.x, c.shift.x, 0.01) << c.what;
        EXPECT_NEAR(shift.y, c.shift.y, 0.01) << c.what;
        const Rect placed = Moved(bubble, shift);
        for (const Rect& obstacle : c.obstacles)
            EXPECT_FALSE(Meet(placed, obstacle)) << c.what;
    }
}

TEST(BubblePlacementTest, ABubbleWithNoRoomToBeClearCoversAsFewButtonsAsItCan)
{
    const Rect screen{0, 0, 600, 300};
    const Rect bubble{250, 100, 200, 100};
    // Two tall buttons, with gaps too narrow for the bubble between and beside them.
    const std::vector<Rect> obstacles{{200, 0, 100, 300}, {400, 0, 100, 300}};
    const Vec2 shift = BubblePlacement::ClearingShift(bubble, obstacles, screen);
    int covered = 0;
    for (const Rect& obstacle : obstacles)
        covered += Meet(Moved(bubble, shift), obstacle) ? 1 : 0;
    EXPECT_EQ(covered, 1);
    EXPECT_NEAR(std::abs(shift.x), 312 - 250, 0.01);
    EXPECT_EQ(shift.y, 0);
}

TEST(BubblePlacementTest, ABubbleThatReachesOverTheEdgeShowsWholeAndOneOverSomeoneOutOfSightStaysAway)
{
    const Rect screen{0, 0, 1000, 1000};
    struct Case {
        const char* what;
        Rect bubble;
        std::vector<Rect> obstacles;
        Vec2 shift;
    };
    const std::vector<Case> cases{
        {"over the right edge", {900, 400, 200, 100}, {}, {-100, 0}},
        {"over the left and the top edges", {-50, 950, 200, 100}, {}, {50, -50}},
        {"wholly beyond the left edge", {-400, 400, 200, 100}, {}, {0, 0}},
        // Brought in, it meets a button and goes on above it, still on the screen.
        {"over the edge onto a button",
         {900, 400, 200, 100},
         {{760, 350, 300, 100}},
         {-100, 450 + BubblePlacement::Gap - 400}},
    };
    for (const Case& c : cases) {
        const Vec2 shift = BubblePlacement::ClearingShift(c.bubble, c.obstacles, screen);
        EXPECT_NEAR(shift.x, c.shift.x, 0.01) << c.what;
        EXPECT_NEAR(shift.y, c.shift.y, 0.01) << c.what;
    }
}

TEST(BubblePlacementTest, ABubbleKeepsClearOfAFaceUnlessOnlyCoveringAButtonWouldSpareIt)
{
    constexpr float gap = BubblePlacement::Gap;
    const Rect screen{0, 0, 1000, 1000};
    const Rect bubble{400, 400, 200, 100};
    const std::vector<Rect> face{{450, 350, 100, 100}};
    // Nothing else in the way: the shortest way off the face, upwards.
    Vec2 shift = BubblePlacement::ClearingShift(bubble, {}, screen, face);
    EXPECT_NEAR(shift.y, 450 + gap - 400, 0.01);
    EXPECT_EQ(shift.x, 0);
    // Buttons close in round the face and leave no other room: the bubble stays on the face rather than on a button.
    const std::vector<Rect> buttons{{0, 462, 1000, 538}, {0, 0, 1000, 338}, {0, 338, 438, 124}, {562, 338, 438, 124}};
    const Rect small{460, 360, 80, 80};
    shift = BubblePlacement::ClearingShift(small, buttons, screen, face);
    for (const Rect& button : buttons)
        EXPECT_FALSE(Meet(Moved(small, shift), button));
    EXPECT_TRUE(Meet(Moved(small, shift), face[0]));
}

} // namespace
