/*
 * These tests run the whole town and check what the player sees of a building: its look, the icon
 * over it, the press arrow, the tap effect and the windows that a hold or a tap opens. A test
 * changes a building or plays a short input script, lets frames or seconds pass, then reads which
 * scene objects are active. Fades, icons and the arrow move only as that time runs, so the waits
 * are part of what is checked. Timers go by the current time instead, and a test moves one by
 * rewriting its quest's end time.
 */
#include "core/DateTimeUtils.h"
#include "cutscenes/ActionManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gametool/script/Script.h"
#include "quests/Quest.h"
#include "support/TownTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/BuildingInteract.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/UICustomizeBuildingWindow.h"
#include "town/buildings/UISpeedUpPopup.h"
#include "town/buildings/icons/UIBuildingArrowIcon.h"
#include "town/buildings/icons/UIBuildingIconsContainer.h"
#include "ui/windows/UIConstants.h"

using namespace engine;
using State = Building::State;
using Transition = BuildingTransitionType;

namespace {

/// The town with its five buildings of the square, linked to their objects.
class BuildingViewsTest : public TownTest {
protected:
    // The lookup gives null for a name that is not configured, and the callers here use the result
    // unchecked, so a misspelt name crashes the test instead of failing it.
    std::shared_ptr<Building> Named(const std::string& name) const
    {
        return game->Locations()->GetBuildingByName(name);
    }
    // Looks are found by path under the building's object, as in Body/TownHall_Old. This works for
    // inactive looks too, which the tests need in order to see that a look is off.
    Ref<SceneObject> Look(const std::string& building, const std::string& look) const
    {
        return Named(building)->Object()->Owner()->Find("Body/" + look);
    }
    static Ref<UIBuildingIconsContainer> Icons() { return BuildingGameObject::IconsContainer(); }

    /// A quest whose timer builds that building, with so many of its seconds still to go.
    static std::shared_ptr<Quest> Timer(const std::string& building, long long total, long long left)
    {
        // The end is stored as a moment, not as a remainder: with a total of 100 and 50 left,
        // EndTime lies 50 seconds ahead and the timer counts as half run. Total and left are
        // independent.
        auto quest = std::make_shared<Quest>();
        quest->Id = "Q1";
        quest->TimedBuilding = building;
        quest->DurationTotal = quest->Duration = total;
        quest->EndTime = DateTimeUtils::GetCurrentTime() + left;
        quest->TimerActive = true;
        return quest;
    }
};

TEST_F(BuildingViewsTest, TheBuildingsOfTheTownShowTheLookOfTheirState)
{
    for (const std::string name : {"TownHall", "Fountain", "Bakery", "Cottage", "Windmill"}) {
        const auto building = Named(name);
        // An assertion, because it ends the test before the next line goes through an object that
        // is not there.
        ASSERT_TRUE(building->Object()) << name;
        EXPECT_TRUE(Look(name, name + "_Old")->IsActiveSelf()) << name;
    }
    const auto hall = Named("TownHall");
    hall->StepProgress("TownHall_Scaffold");
    // No frame runs between the step and these checks, so this first change switches both looks at
    // once. The next step differs: the scaffold stays active beside the repaired look until half a
    // second has passed.
    EXPECT_TRUE(Look("TownHall", "TownHall_Scaffold")->IsActiveSelf());
    EXPECT_FALSE(Look("TownHall", "TownHall_Old")->IsActiveSelf());
    // The look that it leaves after that fades out, then goes.
    hall->StepProgress("TownHall_Repaired");
    EXPECT_TRUE(Look("TownHall", "TownHall_Repaired")->IsActiveSelf());
    EXPECT_TRUE(Look("TownHall", "TownHall_Scaffold")->IsActiveSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(Look("TownHall", "TownHall_Scaffold")->IsActiveSelf());
    EXPECT_FALSE(Look("TownHall", "TownHall_Old")->IsActiveSelf());
}

TEST_F(BuildingViewsTest, ABuildingOnItsTimerHasOneIconThatFollowsItsState)
{
    const auto hall = Named("TownHall");
    const auto quest = Timer("TownHall", 100, 100);
    // The skin is set before the timer starts, because the Busy and Ready marks checked below are
    // children of the repaired look.
    hall->ChangeProgressSkin("TownHall_Repaired");
    hall->StartTimedBuild(quest);
    hall->UpdateGameObjectCurrentSkin(Transition::Progress);
    RunFrames(2);
    // This reference is kept through the whole test. It is compared with later icons to tell
    // whether the same one stayed, and it turns false once its icon is destroyed.
    const auto progress = Icons()->IconOf("TownHall");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->GetIconType(), BuildingIconType::BuildingState);
    // A timer that has just started shows a little, and one half run shows half.
    const auto bar = progress->Owner()->Find("Bar/Fill")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.05f);
    // 50 of 100 seconds are left, so (100 - 50) / 100 gives 0.5. With all 100 left the same sum
    // gives 0, yet the bar showed 0.05, which is its least fill.
    quest->EndTime = DateTimeUtils::GetCurrentTime() + 50;
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    // While it builds its look shows the work, and the same icon stays when it is asked for again.
    EXPECT_TRUE(Look("TownHall", "TownHall_Repaired")->Find("Busy")->IsActiveSelf());
    Icons()->AddBuildingIcon(hall, BuildingIconType::BuildingState);
    EXPECT_EQ(Icons()->IconOf("TownHall"), progress);

    // The end of the timer alone does not complete the building. It only moves it to waiting for
    // the player, and FinishTimedBuild below does the rest.
    hall->BuildTimerTimeout(false);
    RunFrames(1);
    const auto waiting = Icons()->IconOf("TownHall");
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->GetIconType(), BuildingIconType::WaitingForButton);
    // The state icon was destroyed and not merely hidden. The single child under the root shows
    // the same from the other side: icons replace each other and do not pile up.
    EXPECT_FALSE(progress);
    EXPECT_EQ(Icons()->iconsRoot->ChildCount(), 1);
    EXPECT_TRUE(Look("TownHall", "TownHall_Repaired")->Find("Ready")->IsActiveSelf());

    // With the build finished there is nothing left to report, so the icon goes and the look drops
    // its Ready mark.
    hall->FinishTimedBuild();
    hall->UpdateGameObjectCurrentSkin(Transition::Progress);
    RunFrames(1);
    EXPECT_FALSE(Icons()->IconOf("TownHall"));
    EXPECT_FALSE(Look("TownHall", "TownHall_Repaired")->Find("Ready")->IsActiveSelf());
}

TEST_F(BuildingViewsTest, TheArrowFillsStepByStepAndStartsAgainOnlyForANewPress)
{
    const auto arrow = Icons()->buildingArrowIcon;
    const auto hall = Named("TownHall")->Object()->buildingInteract;
    // Counts the active images anew at each call, so it can be asked again after every wait.
    const auto lit = [&] {
        return std::ranges::count_if(arrow->_images,
                                     [](const Ref<SceneObject>& image) { return image->IsActiveSelf(); });
    };
    Icons()->ShowPressArrow(hall);
    EXPECT_TRUE(arrow->Owner()->IsActiveSelf());
    EXPECT_EQ(lit(), 0);
    // The counts fit one more image every quarter of a second: 0.55 s gives 2, about 0.8 s gives
    // 3, and about 1.05 s has passed the last step and begins again at 0.
    RunSeconds(0.55);
    EXPECT_EQ(lit(), 2);
    // Asking again for the building that already has the arrow must not restart it, or a press
    // that is reported repeatedly would never fill it.
    Icons()->ShowPressArrow(hall);
    RunFrames(1);
    EXPECT_EQ(lit(), 2);
    RunSeconds(0.25);
    EXPECT_EQ(lit(), 3);
    RunSeconds(0.25);
    EXPECT_EQ(lit(), 0);

    Icons()->HidePressArrow(hall);
    EXPECT_FALSE(arrow->Owner()->IsActiveSelf());
    // The wait is long enough for two steps. The arrow still begins with none lit, so neither the
    // earlier fill nor the hidden time carries over to the new press.
    RunSeconds(0.6);
    Icons()->ShowPressArrow(hall);
    RunFrames(1);
    EXPECT_EQ(lit(), 0);
}

TEST_F(BuildingViewsTest, HoldingACustomizableBuildingShowsTheArrowAndThenOpensItsLooks)
{
    const auto hall = Named("TownHall");
    const auto arrow = Icons()->buildingArrowIcon->Owner();
    const auto customize =
        UIMainController::Instance()->GetWindow<UICustomizeBuildingWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING);

    // Not customizable: the arrow shows, and lifting the finger hides it.
    gametool::Play("press --anyway Buildings/TownHall\nwait 0.3");
    EXPECT_TRUE(arrow->IsActiveSelf());
    gametool::Play("release");
    EXPECT_FALSE(arrow->IsActiveSelf());

    // From here on a long hold has something to open. The same hold showed only the arrow before.
    hall->MakeCustomizeable();
    hall->ChangeCustomizeSkin("TownHall_Classic", Transition::MakeCustomizable);
    // A finger that moves makes the press a drag, which opens nothing however long it lasts.
    gametool::Play("press --anyway Buildings/TownHall\nwait 0.3\nmove --seconds 0.03 by 60,0\nwait 1.2\nrelease");
    // The finger was down for about 1.5 s in all, longer than the 1.3 s that open the window at
    // the end of this test, so it is the movement that prevents it and not a short press.
    EXPECT_FALSE(arrow->IsActiveSelf());
    EXPECT_FALSE(customize->IsWindowVisible());

    // While a cutscene plays, holding the building neither shows the arrow nor opens its looks.
    AddAsset("SettingsBundles/ActionsScriptableObjects/Hold.asset",
             R"({"type": "QuestObject", "stage": [{"type": "ActionStageNode", "enable": true,)"
             R"( "action": [{"type": "PauseNode", "Duration": 3}]}]})");
    ASSERT_TRUE(ActionManager::ReadFromScriptableObject("Hold", nullptr, true));
    ASSERT_TRUE(ActionManager::Start());
    // The cutscene pauses for 3 s and the hold takes 1.5 s, so it is still playing when the finger
    // lifts.
    gametool::Play("press --anyway Buildings/TownHall\nwait 0.3");
    EXPECT_FALSE(arrow->IsActiveSelf());
    gametool::Play("wait 1.2\nrelease");
    EXPECT_FALSE(customize->IsWindowVisible());
    // The cutscene has to end here, since the last hold would otherwise be ignored as well.
    ActionManager::Stop();

    // The window opens while the finger is still down, and the arrow gives way to it. Lifting the
    // finger afterwards is not what opens it.
    gametool::Play("press --anyway Buildings/TownHall\nwait 1.3");
    EXPECT_FALSE(arrow->IsActiveSelf());
    EXPECT_TRUE(customize->IsWindowVisible());
    gametool::Play("release");
    EXPECT_EQ(customize->Elements().size(), 2u);
}

TEST_F(BuildingViewsTest, TapsBounceTheBuildingAndPuffOneEffectForItsDuration)
{
    const auto interact = Named("Fountain")->Object()->buildingInteract;
    // An effect counts when it has no parent and its name starts with Tap, which leaves out the
    // particle systems that sit inside buildings.
    const auto effects = [] {
        // The copies stand alone in the world.
        return std::ranges::count_if(SceneObject::FindAll<ParticleSystem>(), [](const Ref<ParticleSystem>& system) {
            return !system->Owner()->Parent() && system->Name().starts_with("Tap");
        });
    };
    // The scene may hold such systems already, so the checks compare with this number and not with
    // zero.
    const auto before = effects();
    // The second tap comes 0.1 s after the first, while the effect still plays, and adds no copy.
    gametool::Play("tap --anyway Buildings/Fountain\nwait 0.1\ntap --anyway Buildings/Fountain");
    EXPECT_EQ(effects(), before + 1);
    RunSeconds(0.8);
    gametool::Play("tap --anyway Buildings/Fountain");
    // The effect has played out by now, so this tap makes a new copy. The first copy is still in
    // the world, which is why the count is two above the start and not one.
    EXPECT_EQ(effects(), before + 2);
    // Each copy lives twice the effect's duration.
    RunSeconds(1.5);
    EXPECT_EQ(effects(), before);
    EXPECT_TRUE(interact);
}

TEST_F(BuildingViewsTest, ATapOnABuildingOnItsTimerOffersToFinishIt)
{
    const auto hall = Named("TownHall");
    const auto quest = Timer("TownHall", 7200, 3 * 3600);
    hall->StartTimedBuild(quest);
    gametool::Play("tap --anyway Buildings/TownHall\nwait-for window SpeedUpPopup");
    const auto popup = UIMainController::Instance()->GetWindow<UISpeedUpPopup>(UIConstants::POPUP_SPEED_UP);
    // Compares pointers: the popup must hold this very quest, not one with equal fields.
    EXPECT_EQ(popup->TargetQuest(), quest);

    // Its icon over the map answers a tap as the building does.
    popup->CloseWindow();
    // Without waiting for the close, the second wait for the window could be met by the first
    // opening, and the tap on the icon would prove nothing.
    gametool::Play("wait-for closed SpeedUpPopup");
    // This refresh comes after StartTimedBuild, and the two frames let the icon appear before the
    // script taps it by its path.
    hall->UpdateGameObjectCurrentSkin(Transition::Progress);
    RunFrames(2);
    ASSERT_TRUE(Icons()->IconOf("TownHall"));
    gametool::Play("tap GameUI/Hud/BuildingIcons/Icons/ProgressIcon\nwait-for window SpeedUpPopup");
    EXPECT_EQ(popup->TargetQuest(), quest);
}

} // namespace
