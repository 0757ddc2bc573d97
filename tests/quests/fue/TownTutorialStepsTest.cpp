#include "engine/assets/Assets.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gametool/script/Driver.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "quests/fue/FUEController.h"
#include "quests/fue/TutorialStepTest.h"
#include "quests/fue/UIFUEObject.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "shop/ads/UIDailyRewardsWithWatchingAdsPopup.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/map/CameraController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A step that leads from the play button through the level window to the level, with a quick look at the goals.
struct StartLevelContent {
    StartLevelContent()
    {
        Assets::BuiltIn().AddFile("Prefabs/ResBundles/FUEPrefabs/start_level.mould", [] {
            return std::string(R"({"extends": "ui/kit#Fill",
              "UIFUEObjectStartMatch3": {"tasksShowTime": 3, "stages": [
                {"stageElements": "Play"}, {"stageElements": "Goals"}, {"stageElements": "Start"}]},
              "children": {
                "Play": {"extends": "quests/fue/stage#Stage", "children": {"Hole/Tap": {"Button": {"onClick": "OnStartMatch3ButtonClick"}}}},
                "Goals": {"extends": "quests/fue/stage#Stage", "children": {"Hole/Tap": {"Button": {"onClick": "OnTasksClick"}}}},
                "Start": {"extends": "quests/fue/stage#Stage", "children": {"Hole/Tap": {"Button": {"onClick": "OnStartLevelButtonClick"}}}}}})");
        });
    }
};

} // namespace

class TownTutorialStepsTest : private StartLevelContent, public TutorialStepTest {
protected:
    Ref<UIMatch3TaskWindow> TaskWindow() const
    {
        return UIMainController::Instance()->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    }
    void OpenTaskWindow()
    {
        TaskWindow()->SetData(false, false, false);
        TaskWindow()->OpenWindow();
        RunSeconds(1);
    }
    static Vec2 ScreenCentre(Ref<SceneObject> object) { return RectTransform::Of(object).ScreenCenter(); }
};

TEST_F(TownTutorialStepsTest, TheClanStepEndsWhenTheClanScreenCannotOpen)
{
    Show("open_clan");
    const Ref<SceneObject> clanIcon = Part("TabBar/Tabs/ClanTab/Icon");
    EXPECT_LT(glm::distance(ScreenCentre(Step()->Find("Stage0/Hole")), ScreenCentre(clanIcon)), 1.f)
        << "the hole goes onto the clan button";
    gametool::PressKey(Key::Escape);
    RunSeconds(0.5);
    EXPECT_TRUE(Tutorial()->IsWindowCompletelyOpen());

    // Without a clan screen to show, nothing could take the next tap; the town goes on instead.
    TapPart("Stage0/Hole/Tap");
    RunSeconds(1);
    EXPECT_TRUE(Tutorial()->IsWindowCompletelyClosed());
    EXPECT_FALSE(Step()->Find("Stage1")->IsActiveSelf());
    EXPECT_FALSE(game->waitFueWindow);
}

TEST_F(TownTutorialStepsTest, TheBoosterStepGuardsTheLevelWindowUntilABoosterIsTakenOrItsTimeIsUp)
{
    game->AddBooster(BoosterType::Bomb_Square, 1);
    OpenTaskWindow();
    game->TryShowFueTaskWindowBombUnlock();
    RunSeconds(1);
    ASSERT_TRUE(Step());
    gametool::PressKey(Key::Escape);
    RunSeconds(0.5);
    EXPECT_TRUE(TaskWindow()->IsWindowCompletelyOpen()) << "the back key leaves the level window to the tutorial";

    TapPart("Stage0/Hole/TapB");
    EXPECT_TRUE(game->IsBoosterSelected(BoosterType::Bomb_Square));
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    gametool::PressKey(Key::Escape);
    RunSeconds(1);
    EXPECT_TRUE(TaskWindow()->IsWindowCompletelyClosed()) << "released as the tutorial ends";

    // Left alone, it goes by itself after its time, and the level window is the player's again.
    OpenTaskWindow();
    game->TryShowFueTaskWindowBombUnlock();
    RunSeconds(7);
    EXPECT_TRUE(Tutorial()->IsWindowVisible());
    RunSeconds(1.5);
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    EXPECT_FALSE(game->IsBoosterSelected(BoosterType::Bomb_H));
}

TEST_F(TownTutorialStepsTest, TheBoosterStepHoldsPlayBackAndEndsWithTheLevelWindow)
{
    OpenTaskWindow();
    game->TryShowFueTaskWindowBombUnlock();
    RunSeconds(1);
    ASSERT_TRUE(Step());
    // Play lies in the lit circle, but waits until the tutorial has been read.
    gametool::Tap(ScreenCentre(TaskWindow()->Owner()->Find("Panel/Buttons/Play")));
    RunSeconds(1);
    EXPECT_TRUE(TaskWindow()->IsWindowCompletelyOpen());
    EXPECT_TRUE(Tutorial()->IsWindowCompletelyOpen());

    // Should the level window go all the same, the tutorial goes with it, and leaves nothing over what follows.
    TaskWindow()->CloseWindow();
    RunSeconds(1);
    EXPECT_TRUE(Tutorial()->IsWindowCompletelyClosed());
    EXPECT_FALSE(Tutorial()->WizContainer->IsActiveSelf());
    EXPECT_FALSE(game->waitFueWindow);
}

TEST_F(TownTutorialStepsTest, TheBoosterStepsWordsLeaveTheLevelWindowInSightWithTheirTickAtTheirCornerInAnyWindow)
{
    // Tied to the screen's corner, the tick stood far off in a wide window, above the words in a tall one and under
    // them at the design size; above the level window's boosters, the words covered its title in every window.
    for (const char* screen : {"1080x1920", "720x1600", "1920x1080", "1280x720"}) {
        gametool::Play(std::string("screen ") + screen);
        OpenTaskWindow();
        game->TryShowFueTaskWindowBombUnlock();
        RunSeconds(1);
        ASSERT_TRUE(Step()) << screen;
        const std::string tick = "GameFUE/Steps/open_taskwindow_bomb_unlock/Stage0/Close";
        gametool::Play(fmt::format("expect not overlap GameFUE/Bubble/Words {0}\nexpect not outside {0} GameFUE\n"
                                   "expect not overlap UIMatch3TaskWindow/Panel {0}\n"
                                   "expect not overlap UIMatch3TaskWindow/Panel GameFUE/Bubble\n"
                                   "expect not outside GameFUE/Bubble GameFUE",
                                   tick));
        const RectTransform& card = RectTransform::Of(Tutorial()->Owner()->Find("Bubble/Card"));
        const Vec2 corner = card.LocalToScreen(Vec2(card.LocalRect().Max().x, card.LocalRect().y));
        const Vec2 cornerAbove = card.LocalToScreen(card.LocalRect().Max());
        const float reach = glm::distance(corner, cornerAbove);
        EXPECT_LT(glm::distance(ScreenCentre(Step()->Find("Stage0/Close")), corner), reach) << screen;
        TaskWindow()->CloseWindow();
        RunSeconds(1);
    }
}

TEST_F(TownTutorialStepsTest, TheLevelStepShowsTheGoalsOnceAndStartsTheLevel)
{
    Show("start_level");
    TapPart("Play/Hole/Tap");
    RunSeconds(1);
    EXPECT_TRUE(TaskWindow()->IsWindowVisible()) << "the play button opened the level window";
    EXPECT_TRUE(Step()->Find("Goals")->IsActiveSelf());

    // The goals give way to the start by themselves, once.
    RunSeconds(3);
    EXPECT_FALSE(Step()->Find("Goals")->IsActiveSelf());
    EXPECT_TRUE(Step()->Find("Start")->IsActiveSelf());
    Step()->Find("Start")->SetActive(false);
    Step()->SendMessage("OnTasksClick");
    EXPECT_FALSE(Step()->Find("Start")->IsActiveSelf());

    Step()->Find("Start")->SetActive(true);
    TapPart("Start/Hole/Tap");
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    EXPECT_FALSE(TaskWindow()->IsWindowVisible()) << "the level window left for the level";
}

TEST_F(TownTutorialStepsTest, TheRecustomizationStepEndsOnATapOrAsTheBuildingsWindowOpens)
{
    const std::shared_ptr<Building> fountain = game->Locations()->GetBuildingByName("Fountain");
    fountain->MakeCustomizeable();
    // A screen twice the design's size, which shows a design unit as two pixels.
    Screen::SetSize(2160, 3840);
    RunFrames(2);
    Show("Recustomization");
    EXPECT_TRUE(CameraController::Instance()->IsFreezed());

    // The cover's round hole is the marker's half width in screen pixels, where the marker shows.
    const Ref<SceneObject> marker = Step()->Find("Stage0/Hole");
    const Ref<Canvas> windows = UIMainController::Instance()->GetComponent<Canvas>();
    ASSERT_EQ(windows->ScaleFactor(), 2.f);
    const Material& cut = *Step()->Find("Stage0/Cover")->GetComponent<Image>()->material;
    const Vec2 hole = ScreenCentre(marker);
    EXPECT_NEAR(cut.Float("_CircleCenterX"), hole.x, 0.5f);
    EXPECT_NEAR(cut.Float("_CircleCenterY"), hole.y, 0.5f);
    EXPECT_FLOAT_EQ(cut.Float("_CircleRadius"), RectTransform::Of(marker).LocalRect().width);

    // The hole lets a touch through to the fountain, whose window then opens; that alone ends the tutorial.
    EXPECT_EQ(windows->ObjectAt(hole), nullptr);
    screen->OpenCustomizeBuildingWindow(fountain, {}, true);
    RunFrames(2);
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    EXPECT_FALSE(CameraController::Instance()->IsFreezed());

    UIMainController::Instance()->GetWindow(UIConstants::WINDOW_CUSTOMIZE_BUILDING)->CloseWindow();
    RunSeconds(1);
    Show("Recustomization");
    gametool::Tap(hole + Vec2{0, 400});
    RunFrames(2);
    EXPECT_FALSE(Tutorial()->IsWindowVisible()) << "a tap beside the hole ends it too";
}

TEST_F(TownTutorialStepsTest, TheDailyRewardsStepPointsIntoThePopupItOpens)
{
    const Ref<UIDailyRewardsWithWatchingAdsPopup> popup =
        Blank<UIDailyRewardsWithWatchingAdsPopup>("DailyRewardsWithWatchingAds");
    popup->maskTransform = &RectTransform::Of(SceneObject::Create("Mask", popup->Owner()));
    popup->maskTransform->Owner()->SetLocalPosition({0, 300, 0});
    popup->finger = SceneObject::Create("Finger", popup->Owner());

    game->TryShowFueDailyRewards();
    RunSeconds(1);
    TapPart("Stage0/Hole/Tap");
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_FALSE(popup->finger->IsActiveSelf()) << "its own pointer gives way to the tutorial's";
    EXPECT_LT(glm::distance(ScreenCentre(Step()->Find("Stage1/Hole")), ScreenCentre(popup->maskTransform->Owner())),
              1.f);

    TapPart("Stage1/Later");
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    EXPECT_TRUE(popup->finger->IsActiveSelf());
}
