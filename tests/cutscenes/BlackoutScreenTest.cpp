/*
 * The blackout screen closes two blinds over the view, shows a caption once they have met, and
 * opens them again on Hide. The tests call Show and Hide, let time run, and read the blinds'
 * anchors and the caption's active flag at moments during and after the movement. Closing and
 * opening each take more than 0.5 s and are done by about 1.1 s, which is where the waits come
 * from.
 */
#include "cutscenes/blackout/UIBlackoutScreen.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TownTest.h"

using namespace engine;

namespace {

class BlackoutScreenTest : public TownTest {
protected:
    BlackoutScreenTest() : blackout(screen->blackoutScreen) {}

    bool CaptionShown() const { return blackout->textElement->Owner()->IsActiveSelf(); }
    // The inner edges are read as anchors, fractions of the parent's height. Open, the top blind's
    // edge is at 1 and the bottom one's at 0; closed, they are at 0.45 and 0.55, so the blinds
    // overlap by a tenth.
    float TopEdge() const { return blackout->topBlind->AnchorMin().y; }
    float BottomEdge() const { return blackout->bottomBlind->AnchorMax().y; }

    Ref<UIBlackoutScreen> blackout;
};

TEST_F(BlackoutScreenTest, TheCaptionShowsOnlyOnceTheBlindsHaveClosed)
{
    ASSERT_TRUE(blackout->topBlind->Owner()->IsInside(blackout->Owner()));
    ASSERT_TRUE(blackout->bottomBlind->Owner()->IsInside(blackout->Owner()));
    blackout->Show("Blackout.NextMorning");
    EXPECT_TRUE(blackout->Owner()->IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(CaptionShown());
    EXPECT_LT(TopEdge(), 1);
    EXPECT_GT(BottomEdge(), 0);
    RunSeconds(0.6);
    EXPECT_TRUE(CaptionShown());
    EXPECT_EQ(blackout->textElement->GetText(), "The next morning...");
    EXPECT_FLOAT_EQ(TopEdge(), 0.45f);
    EXPECT_FLOAT_EQ(BottomEdge(), 0.55f);
    EXPECT_FLOAT_EQ(blackout->topBlind->AnchorMax().y, 1);
    EXPECT_FLOAT_EQ(blackout->bottomBlind->AnchorMin().y, 0);
}

TEST_F(BlackoutScreenTest, WithoutAKeyTheBlindsCloseOverNoCaption)
{
    blackout->Show("");
    RunSeconds(1.5);
    EXPECT_FALSE(CaptionShown());
    EXPECT_EQ(blackout->textElement->GetText(), "");
    EXPECT_FLOAT_EQ(TopEdge(), 0.45f);
}

TEST_F(BlackoutScreenTest, HidingHalfwayOpensFromWhereTheBlindsStand)
{
    blackout->Show("Blackout.NextMorning");
    RunSeconds(0.5);
    // Taken in the middle of the closing. Two frames after Hide the edge must already be lower,
    // which shows that the blinds turn round at once.
    const float edge = BottomEdge();
    blackout->Hide();
    EXPECT_FALSE(CaptionShown());
    RunFrames(2);
    EXPECT_LT(BottomEdge(), edge);
    RunSeconds(0.5);
    // The closing tween would have shown the caption by now.
    EXPECT_FALSE(CaptionShown());
    EXPECT_TRUE(blackout->Owner()->IsActiveSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(blackout->Owner()->IsActiveSelf());
    EXPECT_FLOAT_EQ(TopEdge(), 1);
    EXPECT_FLOAT_EQ(BottomEdge(), 0);
}

TEST_F(BlackoutScreenTest, ASecondShowStartsFromOpenBlinds)
{
    blackout->Show("Blackout.NextMorning");
    RunSeconds(1.5);
    blackout->Show("Blackout.NextMorning");
    EXPECT_FALSE(CaptionShown());
    RunFrames(1);
    // One frame in, the edges are still near 1 and 0. Had the second Show gone on from the closed
    // blinds, they would stand at 0.45 and 0.55.
    EXPECT_GT(TopEdge(), 0.9f);
    EXPECT_LT(BottomEdge(), 0.1f);
    RunSeconds(1.1);
    EXPECT_TRUE(CaptionShown());
}

} // namespace
