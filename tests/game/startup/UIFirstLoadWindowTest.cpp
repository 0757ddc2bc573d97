/*
 * Plays a window of two picture sheets and checks what its Next and Skip buttons do at different
 * moments. The fixture opens the window, so each test begins with the first sheet playing;
 * RunSeconds then moves time on, GraphIndexNow tells the stage reached, and the helpers read
 * single objects by their path under the window. The tests depend on the length of the fades, so
 * the seconds they run are chosen to land inside or between particular steps.
 */
#include "game/startup/UIFirstLoadWindow.h"

#include "engine/ui/Graphic.h"
#include "support/WindowTest.h"

using namespace engine;

namespace {

class UIFirstLoadWindowTest : public WindowTest {
protected:
    // The manager belongs to the base fixture, which is built before this initialiser runs.
    UIFirstLoadWindowTest() : window(manager->GetWindow<UIFirstLoadWindow>(UIFirstLoadWindow::NameId))
    {
        window->OpenWindow();
    }

    Ref<SceneObject> Part(const std::string& path) const { return window->Owner()->Find(path); }
    float Alpha(const std::string& path) const { return Part(path)->GetComponent<Graphic>()->Alpha(); }
    float Scale(const std::string& path) const { return Part(path)->LocalScale().x; }

    /// Every object of a sheet is shown in its final state: opaque, the pictures at twice their size and the two
    /// extra objects of the second sheet at their own.
    void ExpectWhole(const std::string& sheet, int objects) const
    {
        // Indexes 0 to 5 stand for P1 to P6, 6 and 7 for Extra1 and Extra2, so 6 objects cover the
        // first sheet and 8 the second.
        for (int i = 0; i < objects; ++i) {
            const bool extra = i >= 6;
            const std::string path = sheet + (extra ? "/Extra" + std::to_string(i - 5) : "/P" + std::to_string(i + 1));
            EXPECT_TRUE(Part(path)->IsActive()) << path;
            EXPECT_FLOAT_EQ(Alpha(path), 1) << path;
            EXPECT_FLOAT_EQ(Scale(path), extra ? 1 : 2) << path;
        }
    }

    Ref<UIFirstLoadWindow> window;
};

TEST_F(UIFirstLoadWindowTest, NextCompletesWhatPlaysThenGoesOnAndFinallyCloses)
{
    // Early enough that the fourth picture has not come yet, so the click below falls while the
    // sheet is still playing.
    RunSeconds(0.7);
    ASSERT_EQ(window->GraphIndexNow(), UIFirstLoadWindow::FirstPlaying);
    EXPECT_FALSE(Part("Sheet1/P4")->IsActive());

    // Four clicks go through the whole window: finish the first sheet, start the second, finish
    // it, close.
    window->OnClickNextButton();
    EXPECT_EQ(window->GraphIndexNow(), UIFirstLoadWindow::FirstDone);
    ExpectWhole("Sheet1", 6);
    // The finished sheet waits for the player, with nothing left running on it.
    RunSeconds(3);
    EXPECT_EQ(window->GraphIndexNow(), UIFirstLoadWindow::FirstDone);
    ExpectWhole("Sheet1", 6);
    EXPECT_FALSE(Part("Sheet2")->IsActive());

    window->OnClickNextButton();
    EXPECT_EQ(window->GraphIndexNow(), UIFirstLoadWindow::SecondPlaying);
    EXPECT_FALSE(Part("Sheet1")->IsActive());
    EXPECT_TRUE(Part("Sheet2")->IsActive());
    RunSeconds(0.3);
    EXPECT_FALSE(Part("Sheet2/P3")->IsActive());

    window->OnClickNextButton();
    EXPECT_EQ(window->GraphIndexNow(), UIFirstLoadWindow::SecondDone);
    ExpectWhole("Sheet2", 8);
    // A fade left running after the click would have changed the objects by the second look.
    RunSeconds(2);
    ExpectWhole("Sheet2", 8);
    EXPECT_TRUE(window->IsWindowCompletelyOpen());

    window->OnClickNextButton();
    RunSeconds(1);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
}

TEST_F(UIFirstLoadWindowTest, TheSecondSheetShowsEachExtraAfterTheEffectOfItsPicture)
{
    // Long enough for the first sheet to finish by itself, without a click.
    RunSeconds(3.2);
    ASSERT_EQ(window->GraphIndexNow(), UIFirstLoadWindow::FirstDone);
    ExpectWhole("Sheet1", 6);

    window->OnClickNextButton();
    // The first picture fades in for half a second, then its effect plays for half a second before the extra.
    RunSeconds(0.75);
    EXPECT_FALSE(Part("Sheet2/Extra1")->IsActive());
    EXPECT_FALSE(Part("Sheet2/P2")->IsActive());
    // Now 1.25 seconds after the click, past the full second that the first fade and its effect
    // take together; the look before, at 0.75, fell inside the effect.
    RunSeconds(0.5);
    EXPECT_TRUE(Part("Sheet2/Extra1")->IsActive());
    EXPECT_TRUE(Part("Sheet2/P2")->IsActive());
    EXPECT_FALSE(Part("Sheet2/Extra2")->IsActive());
    RunSeconds(3);
    EXPECT_EQ(window->GraphIndexNow(), UIFirstLoadWindow::SecondDone);
    EXPECT_TRUE(Part("Sheet2/Extra2")->IsActive());
    EXPECT_TRUE(Part("Sheet2/P6")->IsActive());
}

TEST_F(UIFirstLoadWindowTest, SkippingDuringAFadeLeavesThePictureWhereItStoodAndCloses)
{
    RunSeconds(0.25);
    const float alpha = Alpha("Sheet1/P1");
    const float scale = Scale("Sheet1/P1");
    // These bounds prove that the skip comes in the middle of the fade; at either end of it,
    // unchanged values would show nothing.
    ASSERT_GT(alpha, 0.1f);
    ASSERT_LT(alpha, 0.9f);
    ASSERT_GT(scale, 1.8f);
    ASSERT_LT(scale, 2.0f);

    window->OnClickSkipButton();
    RunSeconds(1);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
    // Compared a second later, so a fade that went on while the window closed would be noticed.
    EXPECT_FLOAT_EQ(Alpha("Sheet1/P1"), alpha);
    EXPECT_FLOAT_EQ(Scale("Sheet1/P1"), scale);
}

} // namespace
