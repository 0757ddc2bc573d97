/*
 * Drives the chef's gift through its windows and checks what the player sees and hears: growth
 * after a won level, the drop to zero after a lost one, the warning before giving up and the
 * introduction popup. The first test needs no game, since it calls the static path functions with
 * plain points. The others share a fixture that loads a level, lifts the player above the gift's
 * opening level and empties the list of played sounds. They open a window, set the state of the
 * gift or the daily quest, and read labels, image alphas and active flags from the scene tree,
 * with scripted waits where an animation has to finish.
 */
#include "events/chefgift/ChefGiftAnimation.h"
#include "events/chefgift/ChefGiftLevelToZero.h"
#include "events/chefgift/GiftFail.h"
#include "events/chefgift/GiftWin.h"
#include "events/chefgift/UIChefGiftIntroPopup.h"

#include "engine/assets/Assets.h"
#include "engine/audio/PlayedSounds.h"
#include "engine/data/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "events/daily/DailyQuestController.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "match3/screens/endings/UILevelCompleteWindow.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "player/ProgressData.h"
#include "quests/QuestTargetIconConfigure.h"
#include "support/BoardTest.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

using gametool::Play;

namespace {

TEST(ChefGiftFlightTest, ABoosterBendsTowardItsTargetsSideOrTowardTheMiddleOfTheView)
{
    struct Case {
        Vec3 from, to, control;
    };
    // The control lies 2 to the target's side of the start and 1 above it: from (1, 2) a target on
    // the left gives x 1 - 2 = -1 and y 2 + 1 = 3, one on the right gives x 3. A target straight
    // below has no side, so the origin is used.
    const Case cases[] = {
        {{1, 2, 0}, {-3, -1, 0}, {-1, 3, 0}},
        {{1, 2, 0}, {4, -1, 0}, {3, 3, 0}},
        {{1, 2, 0}, {1, -3, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChefGiftAnimation::BoosterControl(c.from, c.to), c.control);
    // The inputs have z 5 and the ends come back with z 0: the curve is flattened.
    const auto path = ChefGiftAnimation::Curve({0, 0, 5}, {2, 4, 5}, {4, 0, 5}, 10, true);
    ASSERT_EQ(path.size(), 10);
    EXPECT_EQ(path.front(), Vec3(0, 0, 0));
    EXPECT_EQ(path.back(), Vec3(4, 0, 0));
    // Ten points put indexes 4 and 5 at t = 4/9 and 5/9. With ends at y 0 and the control at y 4,
    // each has y = 2 * 4/9 * 5/9 * 4, about 1.975.
    EXPECT_NEAR(path[4].y + path[5].y, 2 * 1.975f, 0.01f);
}

/// A level at which the chef's gift is open.
class ChefGiftTest : public BoardTest {
protected:
    ChefGiftTest()
    {
        Play("own 3 lives\nlevel tests/levels/endings/one_move.xml");
        // One above the opening level, so the gift is open whatever that setting holds.
        GameController::GetProgress().MaxMatch3Level =
            GameController::Instance()->GameSettings()->ChefsGiftOpenLevel + 1;
        engine::PlayedSounds::Take();
    }

    // Looks the window up without opening it, which the introduction test needs because it sets
    // the level first.
    template <class T>
    static Ref<T> Window(const std::string& name)
    {
        return UIMainController::Instance()->GetWindow<T>(name);
    }

    /// Open, so that its parts have been made.
    template <class T>
    static Ref<T> Opened(const std::string& name)
    {
        const Ref<T> window = Window<T>(name);
        window->OpenWindow();
        Play("wait 0.5");
        // Drops the sounds of the opening, so a later Heard counts only what the test itself
        // causes.
        engine::PlayedSounds::Take();
        return window;
    }

    // The alphas come in level order, empty dish first, so the index of the 1 is the level shown:
    // {0, 0, 1, 0} is level 2.
    static std::vector<float> Alphas(const Ref<SceneObject>& grade)
    {
        std::vector<float> alphas;
        for (const char* dish : {"Empty", "Small", "Middle", "Large"})
            alphas.push_back(grade->Find(dish)->GetComponent<engine::Image>()->color.a);
        return alphas;
    }

    // Taking the sounds empties the list, so a second call counts only what was played since the
    // first, and asking for two names in a row would miss the second.
    static int Heard(const std::string& sound)
    {
        return static_cast<int>(std::ranges::count(engine::PlayedSounds::Take(), sound));
    }
};

TEST_F(ChefGiftTest, AWinGrowsTheGiftByAStepWithItsSoundAndEffect)
{
    Opened<UILevelCompleteWindow>("LevelComplete");
    const Ref<GiftWin> gift = GiftWin::instance;
    ASSERT_TRUE(gift);
    const Ref<SceneObject> grade = gift->Owner();
    // SetDate gives the level the gift starts from and ToLevel the one it moves to: here one step,
    // from 1 to 2.
    gift->SetDate(1);
    gift->ToLevel(2);
    EXPECT_EQ(Heard("progressadd"), 1);
    Play("wait 1");
    EXPECT_EQ(grade->Find("Bar")->GetComponent<engine::Slider>()->Value(), 2);
    EXPECT_EQ(grade->Find("Bar/Label")->GetComponent<engine::Text>()->GetText(), "2/3");
    EXPECT_EQ(Alphas(grade), (std::vector<float>{0, 0, 1, 0}));
    // The dish that was left ends enlarged as well as transparent.
    EXPECT_NEAR(grade->Find("Small")->LocalScale().x, 1.2f, 0.01f);
    EXPECT_TRUE(grade->Find("Fx")->IsActiveSelf());

    // A streak beyond the top step shows the top step, silently; the same step again swaps nothing.
    gift->SetDate(2);
    gift->ToLevel(7);
    EXPECT_EQ(Heard("progressadd"), 0);
    Play("wait 1");
    EXPECT_EQ(grade->Find("Bar/Label")->GetComponent<engine::Text>()->GetText(), "3/3");
    gift->SetDate(3);
    gift->ToLevel(3);
    Play("wait 1");
    EXPECT_EQ(Alphas(grade), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_FALSE(grade->Find("Fx")->IsActiveSelf());
}

TEST_F(ChefGiftTest, ALossLetsTheGiftRunOutToNothing)
{
    Opened<UITryLevelAgainWindow>("TryLevelAgain");
    const Ref<ChefGiftLevelToZero> gift = ChefGiftLevelToZero::instance;
    ASSERT_TRUE(gift);
    const Ref<SceneObject> grade = gift->Owner();
    gift->SetData(3);
    EXPECT_EQ(Heard("cupiddegrade"), 1);
    EXPECT_EQ(grade->Find("Bar/Label")->GetComponent<engine::Text>()->GetText(), "3/3");
    Play("wait 1");
    // Halfway only a change is checked, not a number, because the count is still running down.
    EXPECT_NE(grade->Find("Bar/Label")->GetComponent<engine::Text>()->GetText(), "3/3");
    Play("wait 1");
    EXPECT_EQ(grade->Find("Bar/Label")->GetComponent<engine::Text>()->GetText(), "0/3");
    EXPECT_EQ(Alphas(grade), (std::vector<float>{1, 0, 0, 0}));
    EXPECT_TRUE(grade->Find("Fx")->IsActiveSelf());

    // From 0 there is nothing to run out: no sound, the same label, and the effect that the run
    // from 3 left on goes off.
    gift->SetData(0);
    EXPECT_EQ(Heard("cupiddegrade"), 0);
    Play("wait 2");
    EXPECT_EQ(grade->Find("Bar/Label")->GetComponent<engine::Text>()->GetText(), "0/3");
    EXPECT_FALSE(grade->Find("Fx")->IsActiveSelf());
}

TEST_F(ChefGiftTest, GivingUpWarnsOfTheGiftOnlyWhileThereIsOne)
{
    const auto window = Opened<UIOutOfMovesWindow>("OutOfMoves");
    const Ref<SceneObject> notice = window->Owner()->Find("Panel/GiftNotice");
    // LostGift hands over the level; switching the notice off and on makes it build its text and
    // pictures anew, so each call reads the warning for its own level.
    const auto warning = [&](int level) {
        GiftFail::LostGift(level);
        notice->SetActive(false);
        notice->SetActive(true);
        return notice->Find("Cost")->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(warning(2), "You will lost your Cupid's Gift and daily quest items!");
    EXPECT_TRUE(notice->Find("Pictures/Gift")->IsActiveSelf());
    // The warning stands in a type no smaller than the word on lives beside it, and a haul of none is not at stake.
    const auto fitted = [&](const char* part) {
        return notice->Find(part)->GetComponent<engine::Text>()->FittedFontSize();
    };
    EXPECT_EQ(notice->Find("Lives")->GetComponent<engine::Text>()->GetText(), "You will lose a life!");
    EXPECT_GE(fitted("Cost"), fitted("Lives"));
    EXPECT_FALSE(notice->Find("Haul/Count")->IsActiveSelf());
    EXPECT_FALSE(notice->Find("Haul/Icon")->IsActiveSelf());
    EXPECT_EQ(warning(9), "You will lost your Cupid's Gift and daily quest items!");
    // The 9 is held as 3, the top level.
    EXPECT_EQ(GiftFail::FailLevel(), 3);
    EXPECT_EQ(warning(0), "You will lost your daily quest items!");
    EXPECT_FALSE(notice->Find("Pictures/Gift")->IsActiveSelf());
}

TEST_F(ChefGiftTest, TheIntroductionIsSkippedOnlyByAnOpenerThatListens)
{
    const auto popup = Window<UIChefGiftIntroPopup>(UIChefGiftIntroPopup::NameId);
    UIChefGiftIntroPopup::LevelTo(2);
    popup->OpenPopup();
    Play("wait-for window ChefGiftIntroPopup");
    const auto tick = [&](int i) {
        return popup->Owner()
            ->Find("Panel/Steps/S" + std::to_string(i) + "/Tick")
            ->GetComponent<engine::Image>()
            ->color.a;
    };
    // Only the step that was set is ticked, not the ones before it.
    EXPECT_EQ(tick(1), 0);
    EXPECT_EQ(tick(2), 1);
    EXPECT_EQ(tick(3), 0);
    Play("back\nwait 1\nexpect window ChefGiftIntroPopup");
    int skips = 0;
    // The callback holds skips by reference, so the popup has to close before the test ends; the
    // wait below sees to that.
    popup->SetData(
        [&skips](const PopupCallbackParameters& result) { skips += result.CallbackType == PopupCallbackType::Skip; });
    Play("back\nwait-for closed ChefGiftIntroPopup");
    EXPECT_EQ(skips, 1);
}

} // namespace

namespace {

TEST_F(ChefGiftTest, TheWarningShowsTheQuestsTargetAndHaulAndALevelThatGoesOnCountsOn)
{
    engine::Clock::UseVirtual(engine::DateTime(2030, 3, 5, 10)); // a Tuesday: the blue chips' quest
    gametool::StageTownScreen();
    const auto quests = DailyQuestController::Instance();
    quests->RefreshDailyQuestOpenStatus();
    quests->CheckDailyQuestReset();
    ASSERT_EQ(quests->CurrentQuestData.Action, QuestAction::Match);
    const int color = static_cast<int>(quests->CurrentQuestData.ChipColor);
    // Marks the count at the start of the level. The haul is measured from here, so 3 chips now
    // and 2 later make 5.
    quests->UpdateCollectedBeforeLevel();
    quests->TryUpdateMatchSimpleChip(color, 3);

    const auto window = Opened<UIOutOfMovesWindow>("OutOfMoves");
    const Ref<SceneObject> notice = window->Owner()->Find("Panel/GiftNotice");
    notice->SetActive(false);
    notice->SetActive(true);
    EXPECT_EQ(notice->Find("Haul/Count")->GetComponent<engine::Text>()->GetText(), "3");
    EXPECT_TRUE(notice->Find("Haul/Count")->IsActiveSelf());
    const auto icons = engine::Assets::Load<QuestTargetIconConfigure>("match3/helper/QuestTargetIcons");
    EXPECT_EQ(notice->Find("Haul/Icon")->GetComponent<engine::Image>()->GetSprite(), icons->imgsimplechip.at(color));

    // More moves, and the rest of the level counts too.
    quests->TryUpdateMatchSimpleChip(color, 2);
    EXPECT_EQ(quests->GetQuestCollectedLastLevel(), 5);
}

} // namespace
