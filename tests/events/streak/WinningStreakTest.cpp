/*
 * Checks how a winning streak lights the three stages of its popup, and how the streak windows
 * open, close and answer. The stage rule is tested from a table, with no window open; the other
 * tests open the windows and drive them by script, the way a player would. Callbacks handed to the
 * windows count the answers, so an answer given twice shows up as a wrong count.
 */
#include "events/streak/UIShowWinningStreakActPopup.h"
#include "events/streak/UIShowWinningStreakAwardPopup.h"
#include "events/streak/UIWinningStreakPopup.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/GameController.h"
#include "player/ProgressData.h"
#include "support/WindowTest.h"

using gametool::Play;

namespace {

TEST(WinningStreakStagesTest, EachStageLightsAtItsStreakAndTheTopOneForEveryLongerStreak)
{
    // A stage stays reached once the streak has come to it, but one stage at most is current: a
    // streak of 2 reaches stages 0 and 1 and only stage 1 is current. A streak of 5 gives the same
    // row as 3.
    struct Case {
        int streak;
        std::array<bool, 3> reached, current;
    };
    const Case cases[] = {
        {0, {false, false, false}, {false, false, false}}, {1, {true, false, false}, {true, false, false}},
        {2, {true, true, false}, {false, true, false}},    {3, {true, true, true}, {false, false, true}},
        {5, {true, true, true}, {false, false, true}},
    };
    for (const Case& c : cases)
        for (int stage = 0; stage < 3; ++stage) {
            EXPECT_EQ(UIWinningStreakPopup::IsStageReached(stage, c.streak), c.reached[stage])
                << "stage " << stage << " at a streak of " << c.streak;
            EXPECT_EQ(UIWinningStreakPopup::IsStageCurrent(stage, c.streak), c.current[stage])
                << "stage " << stage << " at a streak of " << c.streak;
        }
}

class WinningStreakTest : public WindowTest {
protected:
    template <class T>
    Ref<T> Window(const char* name)
    {
        return manager->GetWindow<T>(name);
    }
};

TEST_F(WinningStreakTest, TheAwardWaitsASecondForItsTapAndAnswersOnce)
{
    const auto award = Window<UIShowWinningStreakAwardPopup>(UIShowWinningStreakAwardPopup::NameId);
    int answers = 0;
    award->SetData(7, [&answers] { ++answers; });
    award->OpenWindow();
    // The 7 given to SetData lies beyond the three stages, so the medal wears the skin of the top
    // one.
    EXPECT_EQ(award->Owner()->Find("Panel/Medal")->GetComponent<engine::Skeleton>()->Skin(), "3");
    Play("wait 0.5\nexpect not object ShowWinningStreakAwardPopup/Panel/Prompt");
    // Called out of turn, before a tap was accepted: this must not count as an answer, and the
    // back key after it must not close the window either.
    award->OnShowBlackCallback();
    Play("back\nwait 0.1\nexpect window ShowWinningStreakAwardPopup");
    EXPECT_EQ(answers, 0);
    // By this tap 0.5 + 0.1 + 0.6 = 1.2 seconds have passed, so the second of waiting is out.
    Play("wait 0.6\ntap ShowWinningStreakAwardPopup/Tap\nwait-for closed ShowWinningStreakAwardPopup");
    award->OnShowBlackCallback();
    EXPECT_EQ(answers, 1);

    // The back key, once the second is out, answers as the tap does.
    award->SetData(2, [&answers] { ++answers; });
    award->OpenWindow();
    Play("wait 1.2\nback\nwait-for closed ShowWinningStreakAwardPopup");
    EXPECT_EQ(answers, 2);
}

TEST_F(WinningStreakTest, TheIntroductionLeadsToTheStagesWhichAnswerOnceAtTheirClose)
{
    // A streak of 5 is past the last stage, so S3 is lit, S2 is not, and S1 still shows as
    // reached.
    GameController::GetProgress().WinningStreak = 5;
    Window<UIShowWinningStreakActPopup>(UIShowWinningStreakActPopup::NameId)->OpenWindow();
    Play("wait-for window ShowWinningStreakActPopup\ntap ShowWinningStreakActPopup/Panel/Continue\nwait-for window "
         "WinningStreakPopup\nwait-for closed ShowWinningStreakActPopup");
    const auto stages = Window<UIWinningStreakPopup>(UIWinningStreakPopup::NameId);
    Play(R"(expect object WinningStreakPopup/Panel/Stages/S3/Lit
            expect not object WinningStreakPopup/Panel/Stages/S2/Lit
            expect object WinningStreakPopup/Panel/Stages/S1/Reached)");
    // The sand follows its bar along the bar's curves.
    stages->Owner()->Find("Panel/TopBar")->GetComponent<engine::Scrollbar>()->SetValue(0.5f);
    // At half the bar the width is 0.65 and the height 0.5, so the two axes cannot share one
    // curve.
    EXPECT_NEAR(stages->Owner()->Find("Panel/Glass/Top")->LocalScale().x, 0.65f, 0.01f);
    EXPECT_NEAR(stages->Owner()->Find("Panel/Glass/Top")->LocalScale().y, 0.5f, 0.01f);
    int closes = 0;
    stages->SetCallback([&closes] { ++closes; });
    Play("tap WinningStreakPopup/Panel/Play\nwait-for closed WinningStreakPopup");
    // A second close of the window that is already closed must not call the callback again.
    stages->CloseWindow();
    EXPECT_EQ(closes, 1);
}

} // namespace
