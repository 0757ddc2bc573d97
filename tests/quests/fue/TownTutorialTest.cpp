/*
 * Takes tutorials through their whole life: scheduling, showing, stepping, closing and being
 * remembered as done. A fixture base registers a small tutorial list and one step prefab as
 * built-in assets before the rest of the fixture is set up. A name moves from that list to the
 * player's scheduled names, then to the tutorial window, and at the end into the save data, which
 * decides whether it may be shown again. Scheduling and showing are separate calls, made in that
 * order. The last test leaves the scheduler aside and works on the mesh effect alone.
 */
#include "content/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Mesh.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/CutOutImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/settings/GameSettings.h"
#include "gametool/script/Driver.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "quests/fue/FUEController.h"
#include "quests/fue/UIFUEObject.h"
#include "quests/fue/UIFueMesh.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "support/PlayerTest.h"
#include "support/TownTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/map/CameraController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two tutorials of the list that come due at level 5, and the step object of the first: a veil with a hole over
/// one control, and a second stage without speech.
struct TutorialContent {
    TutorialContent()
    {
        // Two entries ask for level 5, so the order of the list decides which of them is scheduled
        // first. The middle one has no conditions, and the scheduling test relies on it never
        // coming due.
        Assets::BuiltIn().AddFile("GameFUESettings.asset", [] {
            return std::string(R"({"type": "FueMatch3Storage", "fues": [
                {"name": "tap_the_bag", "conditions": [{"level": 5}]},
                {"name": "no_conditions", "conditions": []},
                {"name": "second_at_five", "conditions": [{"level": 5}]}]})");
        });
        // Both stages start inactive, so a stage that a test finds active was switched on by the
        // step. Only the first stage names a speech panel and a text; moving on to the second
        // therefore has to hide the speech again. The hole is 200 by 200, the same size as the
        // control.
        Assets::BuiltIn().AddFile("Prefabs/ResBundles/FUEPrefabs/tap_the_bag.mould", [] {
            return std::string(R"({"extends": "ui/kit#Fill",
              "UIFUEObject": {"stages": [
                {"stageElements": "First", "textPanelPosition": "First/Speech", "localizationTextKey": "match3fue.goal"},
                {"stageElements": "Second"}]},
              "children": {
                "First": {"extends": "ui/kit#Fill", "active": false, "children": {
                  "Veil": {"anchor": "Stretch", "margin": 0, "CutOutImage": {"color": "#10041499", "hole": [-100, -100, 200, 200]}},
                  "Control": {"size": 200, "Image": {"color": "#ffffff00"}, "Button": {}},
                  "Speech": {"position": [0, 400], "size": 10}}},
                "Second": {"extends": "ui/kit#Fill", "active": false}}})");
        });
    }
};

} // namespace

// Bases are constructed in the order they are written, so TutorialContent has to stay in front:
// its assets must be registered before TownTest does anything that may read them.
class TownTutorialTest : private TutorialContent, public TownTest {
protected:
    Ref<UIGameFUEWindow> Tutorial() const
    {
        return UIMainController::Instance()->GetWindow<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    }
    // Gives null unless the window holds exactly one step object, so a test that gets a step also
    // knows that no earlier one is left beside it.
    Ref<UIFUEObject> Step() const
    {
        const auto& steps = Tutorial()->FUEObjects();
        return steps.size() == 1 ? steps.begin()->second : nullptr;
    }
    static Vec2 CentreOf(Ref<SceneObject> object) { return RectTransform::Of(object).ScreenCenter(); }
    // A reference into the live save data, so every call sees what has been recorded since the
    // last one.
    static FUEData& Done() { return StorageController::Instance()->Data().fueData; }
};

TEST_F(TownTutorialTest, OneDueTutorialIsScheduledAtATimeAndShownUntilDone)
{
    FUEController scheduler;
    EXPECT_FALSE(scheduler.TryScheduleNewFUE()) << "nothing is due at the first level";
    EXPECT_FALSE(scheduler.TryShowScheduledFUE());

    ReachLevel(5);
    EXPECT_TRUE(scheduler.TryScheduleNewFUE());
    EXPECT_THAT(Progress().ScheduledFUEs, ElementsAre("tap_the_bag"));
    // One call adds at most one name. Both level 5 tutorials are due, so it takes two calls to get
    // them on the list, and the third finds nothing to add.
    EXPECT_TRUE(scheduler.TryScheduleNewFUE());
    EXPECT_THAT(Progress().ScheduledFUEs, ElementsAre("tap_the_bag", "second_at_five"));
    EXPECT_FALSE(scheduler.TryScheduleNewFUE()) << "each name is on the list once; one without a level never is";

    // A booster's tutorial that the list does not hold stays scheduled and unseen.
    FUEController::ScheduleFUE(FUEController::GetUnlockBoosterFUEKey(BoosterType::OvenMitten));
    // ScheduleFUE is static and still reaches this scheduler, because the names are kept in the
    // player's progress. The list is now tap_the_bag, second_at_five, unlock_booster_ovenmitten.
    EXPECT_TRUE(scheduler.IsFueScheduled());
    EXPECT_TRUE(scheduler.TryShowScheduledFUE());
    EXPECT_EQ(scheduler.CurrentFUE(), "tap_the_bag");
    EXPECT_THAT(Progress().ScheduledFUEs, ElementsAre("second_at_five", "unlock_booster_ovenmitten"))
        << "off the list before it shows, so quitting now does not bring it back from there";
    EXPECT_TRUE(Tutorial()->IsWindowVisible());

    // Records the tutorial that is current in this scheduler, here tap_the_bag, without the window
    // being closed first.
    scheduler.SaveTutor();
    EXPECT_TRUE(Done().IsFueCompleted("tap_the_bag"));
    // Done, it is scheduled again at its level but never shown; the walk goes on to the next.
    EXPECT_TRUE(scheduler.TryScheduleNewFUE());
    // Scheduling put tap_the_bag at the end, so the list was second_at_five,
    // unlock_booster_ovenmitten, tap_the_bag. The first of these can be shown and is taken off;
    // the other two keep their order.
    EXPECT_TRUE(scheduler.TryShowScheduledFUE());
    EXPECT_EQ(scheduler.CurrentFUE(), "second_at_five");
    EXPECT_THAT(Progress().ScheduledFUEs, ElementsAre("unlock_booster_ovenmitten", "tap_the_bag"));
    // Names are still scheduled, but neither can be shown: the booster's has no entry in the
    // tutorial list, and tap_the_bag is done.
    EXPECT_FALSE(scheduler.TryShowScheduledFUE());
}

TEST_F(TownTutorialTest, TheSettingsTutorialsComeAtTheLevelAfterTheirs)
{
    FUEController scheduler;
    const auto settings = game->GameSettings();
    // The setting holds the level before the one at which the tutorial comes due: with a setting
    // of 7 it would be scheduled at level 8.
    ReachLevel(settings->fueHistoryPhotosMatch3Level + 1);
    EXPECT_TRUE(scheduler.TryScheduleNewFUE());
    EXPECT_THAT(Progress().ScheduledFUEs, ElementsAre(settings->fueHistoryPhotosName));

    // Emptied by hand, so that the next check sees only what the second level adds.
    Progress().ScheduledFUEs.clear();
    ReachLevel(settings->fueRecustomizationMatch3Level + 1);
    EXPECT_TRUE(scheduler.TryScheduleNewFUE());
    EXPECT_THAT(Progress().ScheduledFUEs, ElementsAre(settings->fueRecustomizationName));
    EXPECT_FALSE(scheduler.TryShowScheduledFUE()) << "the building is not yet there to be customized again";
}

TEST_F(TownTutorialTest, ASettingsTutorialThatIsDoneStaysAwayWhileThePlayerLosesItsLevel)
{
    const auto settings = game->GameSettings();
    // The second tutorial is about this building and is held back until the building can be
    // customized, so the loop could not show it without this line.
    game->Locations()->GetBuildingByName(settings->fueRecustomizationBuildingName)->MakeCustomizeable();
    const std::pair<std::string, int> tutorials[] = {
        {settings->fueHistoryPhotosName, settings->fueHistoryPhotosMatch3Level + 1},
        {settings->fueRecustomizationName, settings->fueRecustomizationMatch3Level + 1}};
    for (const auto& [name, level] : tutorials) {
        ReachLevel(level);
        FUEController& scheduler = *game->FUE();
        ASSERT_TRUE(scheduler.TryScheduleNewFUE()) << name;
        ASSERT_TRUE(scheduler.TryShowScheduledFUE()) << name;
        EXPECT_EQ(scheduler.CurrentFUE(), name);
        RunSeconds(1);
        // Nothing here calls SaveTutor. Closing the window has to lead to the record of completion
        // by itself.
        Tutorial()->CloseWindow();
        RunSeconds(1);
        EXPECT_TRUE(Done().IsFueCompleted(name));
        // The level is lost, and the town comes back at it.
        scheduler.TryScheduleNewFUE();
        // The result of scheduling is left unchecked above, since a done tutorial may go on the
        // list again. What matters is that it is not shown from there.
        EXPECT_FALSE(scheduler.TryShowScheduledFUE()) << name << " is done";
        EXPECT_TRUE(Tutorial()->IsWindowCompletelyClosed()) << name;
        // Clears whatever is still open, so the next tutorial of the loop starts from a town
        // without windows.
        UIMainController::Instance()->CloseAllWindowByEscape();
        RunSeconds(1);
    }
}

TEST_F(TownTutorialTest, ATutorialDarkensAllButItsControlIgnoresTheBackKeyAndEndsByTheControl)
{
    ReachLevel(5);
    game->FUE()->TryScheduleNewFUE();
    ASSERT_TRUE(game->FUE()->TryShowScheduledFUE());
    RunSeconds(1);
    const Ref<UIFUEObject> step = Step();
    ASSERT_TRUE(step);
    // An open tutorial holds up the game through this flag and freezes the camera. Both have to be
    // released when it closes, which is checked again at the end.
    EXPECT_TRUE(game->waitFueWindow);
    EXPECT_TRUE(CameraController::Instance()->IsFreezed());
    const Ref<SceneObject> first = step->Owner()->Find("First");
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(Tutorial()->WizContainer->IsActive());
    EXPECT_EQ(Tutorial()->WizText->GetText(), Language::Get("match3fue.goal", "FUE"));

    // The veil takes the touches beside the control; the control takes its own.
    const Ref<SceneObject> control = first->Find("Control");
    int taps = 0;
    // The control has no effect of its own in the prefab, so the handler supplies it: it moves to
    // the stage with index 1, the second one, and then closes the window.
    control->GetComponent<Button>()->onClick.Add([&] {
        ++taps;
        step->SwitchStage(1);
        Tutorial()->CloseWindow();
    });
    // At a screen scale of 1 the control reaches 100 from its centre to each side, so an offset of
    // 300 on both axes lands outside the hole, on the veil.
    gametool::Tap(CentreOf(control) + Vec2{300, 300});
    gametool::PressKey(Key::Escape);
    RunSeconds(0.5);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(Tutorial()->IsWindowCompletelyOpen()) << "the back key leaves a tutorial open";

    int completions = 0;
    // Added only after the tap on the veil and the back key, so the count belongs to the closing
    // that follows.
    Tutorial()->OnFUEComplete.Add([&] { ++completions; });
    gametool::Tap(CentreOf(control));
    RunSeconds(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(Tutorial()->WizContainer->IsActive()) << "the last stage brings no speech";
    EXPECT_TRUE(Tutorial()->IsWindowCompletelyClosed());
    EXPECT_FALSE(game->waitFueWindow);
    EXPECT_FALSE(CameraController::Instance()->IsFreezed());
    EXPECT_TRUE(Done().IsFueCompleted("tap_the_bag"));
    // Reads the save back from storage, where the check above looked at the data in memory. The
    // test itself never asks for a save, so completing the tutorial must have caused it.
    const auto saved = LocalStorage::ReadLastGoodSave();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->fueData.IsFueCompleted("tap_the_bag")) << "kept at once, so a game ended now does not repeat it";
}

TEST_F(TownTutorialTest, LoadingAgainReplacesTheStepAndAMissingTemplateClosesAtOnce)
{
    const Ref<UIGameFUEWindow> tutorial = Tutorial();
    ASSERT_TRUE(tutorial);
    // Opened directly and not through the scheduler, so no scheduled tutorial is current. This is
    // why the record of done tutorials is still empty at the end.
    tutorial->OpenWindow();
    tutorial->LoadFUE("tap_the_bag");
    const Ref<UIFUEObject> first = Step();
    tutorial->LoadFUE("tap_the_bag");
    RunFrames(2);
    // A Ref tests false once its object is destroyed, although the variable itself was never
    // reset. The frames before this leave time for a destruction that is put off.
    EXPECT_FALSE(first) << "the first step object is destroyed";
    EXPECT_TRUE(Step());

    // No prefab is registered under this name. The window must drop the earlier step and close, or
    // the wait flag and the frozen camera would keep hold of the town with nothing to tap.
    tutorial->LoadFUE("no_such_tutorial");
    RunSeconds(1);
    EXPECT_THAT(tutorial->FUEObjects(), IsEmpty());
    EXPECT_TRUE(tutorial->IsWindowCompletelyClosed());
    EXPECT_FALSE(game->waitFueWindow);
    EXPECT_FALSE(CameraController::Instance()->IsFreezed());
    EXPECT_TRUE(Done().match3FUEs.empty()) << "nothing opened from the list, so nothing is recorded";
}

class TownTutorialRestartTest : private TutorialContent, public PlayerTest {};

TEST_F(TownTutorialRestartTest, ADoneTutorialNeverReturnsAfterARestart)
{
    Progress().Match3Level = Progress().MaxMatch3Level = 5;
    {
        // The inner block ends this scheduler before the restart, so the one made later can know
        // of the finished tutorial only through the saved data.
        FUEController scheduler;
        ASSERT_TRUE(scheduler.TryScheduleNewFUE());
        ASSERT_TRUE(scheduler.TryShowScheduledFUE());
        scheduler.SaveTutor();
    }
    Storage().SaveAll();
    Restart();

    EXPECT_TRUE(Storage().Data().fueData.IsFueCompleted("tap_the_bag"));
    FUEController scheduler;
    EXPECT_TRUE(scheduler.TryScheduleNewFUE());
    EXPECT_FALSE(scheduler.TryShowScheduledFUE()) << "scheduled again at its level, but done";
    // This call passes over tap_the_bag, which was scheduled just before, and adds second_at_five.
    // That one is not done and so can be shown.
    EXPECT_TRUE(scheduler.TryScheduleNewFUE());
    EXPECT_TRUE(scheduler.TryShowScheduledFUE());
    EXPECT_EQ(scheduler.CurrentFUE(), "second_at_five");
}

class UIFueMeshTest : public EngineTest {};

TEST_F(UIFueMeshTest, CornersInAnyOrderMoveTheFramesInnerCornersOntoTheSameHole)
{
    const Ref<UIFueMesh> effect = SceneObject::Create("Veil")->AddComponent<UIFueMesh>();
    // Both arrays describe the same hole, from -50, -20 to 70, 30. The first goes lower left,
    // upper left, upper right, lower right; the second is shuffled.
    for (const std::array<Vec3, 4>& given :
         {std::array<Vec3, 4>{Vec3{-50, -20, 0}, Vec3{-50, 30, 0}, Vec3{70, 30, 0}, Vec3{70, -20, 0}},
          std::array<Vec3, 4>{Vec3{70, 30, 0}, Vec3{-50, -20, 0}, Vec3{70, -20, 0}, Vec3{-50, 30, 0}}}) {
        Mesh mesh;
        mesh.vertices.resize(32);
        // Vertex 0 stands for the outer edge. It gets a position unlike any corner of the hole, so
        // a move by mistake would show.
        mesh.vertices[0].position = Vec3{-500, -500, 0};
        effect->corners = given;
        effect->ModifyMesh(mesh);
        // ModifyMesh also puts the effect's own corners in order: index 0 becomes the lower left
        // and index 2 the upper right, however they were given.
        EXPECT_EQ(effect->corners[0], (Vec3{-50, -20, 0}));
        EXPECT_EQ(effect->corners[2], (Vec3{70, 30, 0}));
        // Each row of the table c lists the vertices that share one inner corner, with the same
        // index as the sorted corners. All of them have to move together, or the frame would tear
        // open there.
        for (const int lowerLeft : UIFueMesh::c[0])
            EXPECT_EQ(mesh.vertices[lowerLeft].position, (Vec3{-50, -20, 0}));
        for (const int upperRight : UIFueMesh::c[2])
            EXPECT_EQ(mesh.vertices[upperRight].position, (Vec3{70, 30, 0}));
        EXPECT_EQ(mesh.vertices[0].position, (Vec3{-500, -500, 0})) << "the outer edge stays";
    }
}
