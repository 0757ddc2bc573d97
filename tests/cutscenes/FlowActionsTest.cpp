/*
 * Exercises the cutscene actions that steer the flow of a stage: waiting for time, a tap or
 * walkers, halting a character, and handing it a further stage. The waiting tests drive an action
 * by hand with Start, then simulated frames, then Update, because no stage plays it for them. The
 * stop and hand-over tests wrap the action in a stage instead, since with no character named on
 * the action it takes the one that owns its stage. Characters come from the fixture, which
 * registers them under the names the actions look up.
 */
#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/actions/ActionAddActionStage.h"
#include "cutscenes/actions/ActionPause.h"
#include "cutscenes/actions/ActionPauseWhileCharactersMove.h"
#include "cutscenes/actions/ActionStop.h"
#include "support/PlayerTest.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointData.h"
#include "town/characters/waypoints/WaypointPathfinder.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <cmath>

using namespace engine;

namespace {

class FlowActionsTest : public PlayerTest {
protected:
    /// A registered town character with a walker and an idle behaviour that is not running.
    Ref<BaseCharacter> MakeCharacter(const std::string& name)
    {
        const Ref<SceneObject> object =
            Build(R"({"MovementController": {}, "MainCharacterAI": {"IgnoreChapter": true}})");
        object->SetName(name);
        const Ref<BaseCharacter> character = object->AddComponent<CharacterSystem::CatPerson>();
        character->characterName = name;
        // The behaviour carries the name as well as the character, and both are set before the
        // character is registered.
        character->CharacterAI->characterName = name;
        Game().AddCharacter(character);
        return character;
    }

    /// A stage of one action, played by `owner`.
    template <class A>
    std::shared_ptr<A> InStage(std::shared_ptr<A> action, IActionOwner* owner)
    {
        auto stage = std::make_shared<ActionStage>();
        stage->ActionOwner = owner;
        stage->Add(action);
        // The caller gets only the action back, so the fixture keeps the stage alive until the
        // test ends.
        stages.push_back(stage);
        return action;
    }

    /// A graph of two nodes, at x 0 and 9.
    static std::shared_ptr<WaypointPathfinder> Line()
    {
        const auto paths = std::make_shared<WaypointPathfinder>();
        for (const Vec3& position : {Vec3(0, 0, 0), Vec3(9, 0, 0)}) {
            auto node = std::make_shared<WaypointData>();
            node->position = position;
            paths->Map.push_back(node);
        }
        // Neighbours are indices into Map; each node lists the other, so the line can be walked
        // both ways.
        paths->Map[0]->neighbors_id = {1};
        paths->Map[1]->neighbors_id = {0};
        return paths;
    }

    std::vector<std::shared_ptr<ActionStage>> stages;
};

} // namespace

TEST_F(FlowActionsTest, APauseEndsInTheFirstUpdateAfterItsTimeHasPassed)
{
    ActionPause instant;
    instant.Start();
    // Start and Update fall in the same frame here, so no time has passed between them and even
    // the shortest pause is still running.
    instant.Update();
    EXPECT_TRUE(instant.IsRunning()) << "the clock has not moved yet";
    RunFrames();
    instant.Update();
    EXPECT_TRUE(instant.IsCompleted());

    ActionPause half;
    half.Duration = 0.5f;
    half.Start();
    // At 60 frames a second, 29 frames are about 0.48 s, just short of the 0.5 s duration; the two
    // frames that follow make about 0.52 s, just past it.
    RunFrames(29);
    half.Update();
    EXPECT_TRUE(half.IsRunning());
    RunFrames(2);
    half.Update();
    EXPECT_TRUE(half.IsCompleted());
}

TEST_F(FlowActionsTest, APauseForATapEndsOnlyWithTheDialoguesAcceptButton)
{
    const auto dialogue =
        UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
    ASSERT_TRUE(dialogue);
    dialogue->OpenWindow();
    RunSeconds(1);
    auto tap = std::make_shared<ActionPause>();
    tap->WaitForAnyKey = true;
    // The second that follows is ten times this duration, so a pause that still counted time would
    // have ended by the check.
    tap->Duration = 0.1f;
    tap->Start();
    RunSeconds(1);
    tap->Update();
    EXPECT_TRUE(tap->IsRunning()) << "it does not end by time";
    // The click itself completes the pause; no Update is needed in between.
    dialogue->OnAcceptedButtonClick();
    EXPECT_TRUE(tap->IsCompleted());

    // A skipped pause that is let go leaves a button that calls nobody.
    auto skipped = std::make_shared<ActionPause>();
    skipped->WaitForAnyKey = true;
    skipped->Start();
    skipped->ForceFinish();
    // This drops the test's only reference. The dialogue is still open and takes the click below,
    // which must not reach the action that is gone.
    skipped.reset();
    EXPECT_TRUE(dialogue->OnAcceptedButtonClick());

    // A dialogue that another window closes, or that is not on screen at all, can never be tapped.
    auto closed = std::make_shared<ActionPause>();
    closed->WaitForAnyKey = true;
    closed->Start();
    closed->Update();
    EXPECT_TRUE(closed->IsRunning());
    dialogue->CloseWindow();
    RunSeconds(1);
    closed->Update();
    EXPECT_TRUE(closed->IsCompleted()) << "closed under it";
    // The window is already closed when this pause starts, so its first Update has to end it;
    // otherwise the cutscene would wait for a tap that cannot come.
    auto unseen = std::make_shared<ActionPause>();
    unseen->WaitForAnyKey = true;
    unseen->Start();
    unseen->Update();
    EXPECT_TRUE(unseen->IsCompleted()) << "never opened";
    EXPECT_FALSE(dialogue->OnAcceptedButtonClick()) << "no accept area is left behind";
}

TEST_F(FlowActionsTest, WaitingForCharactersEndsWhenAllThatAreInTheTownStandStill)
{
    const Ref<BaseCharacter> fox = MakeCharacter("Fox");
    const Ref<BaseCharacter> owl = MakeCharacter("Owl");
    fox->MovementController->pathfinder = owl->MovementController->pathfinder = Line();
    ActionPauseWhileCharactersMove wait;
    // The unknown name stands between the two real ones, so a failed lookup must neither hold up
    // the wait nor keep the owl from being checked.
    wait.CharactersNames = {"Fox", "Nobody", "Owl"};
    // No Update may run before both walks have begun: with everyone standing still it would end
    // the wait at once.
    wait.Start();
    // The fox covers 1 unit at speed 10 in about 0.1 s, the owl 9 units at speed 4 in about 2.25
    // s. So after half a second only the owl walks, and after three seconds neither does.
    fox->MovementController->MoveToTarget(Vec3(1, 0, 0), 10, -1, false);
    owl->MovementController->MoveToTarget(Vec3(9, 0, 0), 4, -1, false);
    RunFrames();
    wait.Update();
    EXPECT_TRUE(wait.IsRunning());
    RunSeconds(0.5);
    ASSERT_FALSE(fox->MovementController->IsMoving);
    wait.Update();
    EXPECT_TRUE(wait.IsRunning()) << "the owl still walks";
    RunSeconds(2.5);
    wait.Update();
    EXPECT_TRUE(wait.IsCompleted()) << "a name that is not in the town is not waited for";

    ActionPauseWhileCharactersMove nobody;
    nobody.Start();
    nobody.Update();
    EXPECT_TRUE(nobody.IsCompleted());
}

TEST_F(FlowActionsTest, ACharacterWithoutWalkerOrHaltedByAStopCountsAsStill)
{
    const Ref<BaseCharacter> fox = MakeCharacter("Fox");
    const Ref<SceneObject> statue = Build(R"({"name": "Statue"})");
    const Ref<BaseCharacter> still = statue->AddComponent<CharacterSystem::CatPerson>();
    still->characterName = "Statue";
    Game().AddCharacter(still);
    fox->MovementController->pathfinder = Line();
    fox->MovementController->MoveToTarget(Vec3(9, 0, 0), 1, -1, false);
    ASSERT_TRUE(fox->MovementController->IsMoving);

    ActionPauseWhileCharactersMove wait;
    // The statue is listed first, so its lack of a walker must not cut the check short before the
    // fox is looked at.
    wait.CharactersNames = {"Statue", "Fox"};
    wait.Start();
    RunFrames(3);
    wait.Update();
    EXPECT_TRUE(wait.IsRunning()) << "the fox walks";
    fox->MovementController->Stop();
    RunFrames(3);
    // IsMoving stays true after Stop, so a wait that read this flag alone would never end here.
    ASSERT_TRUE(fox->MovementController->IsMoving) << "a halted walker keeps its path";
    wait.Update();
    EXPECT_TRUE(wait.IsCompleted()) << "the statue has no walker and the fox stands";
}

TEST_F(FlowActionsTest, StopHaltsTheCharacterOfAnIdleStageAndTurnsIt)
{
    const Ref<BaseCharacter> fox = MakeCharacter("Fox");
    fox->MovementController->IsMoving = true;
    // No character name is set on the action, so it has to find the fox through the behaviour that
    // owns the stage.
    const auto stop = InStage(std::make_shared<ActionStop>(), fox->CharacterAI.Get());
    stop->DirectionToLookAfter = 2;
    stop->immediate = true;
    stop->Start();
    EXPECT_TRUE(stop->IsCompleted());
    EXPECT_FALSE(fox->MovementController->IsMoving);
    // A rotation may come back negative; adding a full turn before the remainder brings it into 0
    // to 360, so -90 becomes 270 and 90 stays 90.
    const float yaw = std::fmod(fox->GetRotation().y + 360.f, 360.f);
    EXPECT_NEAR(yaw, MovementController::GetAngleFromDirection(2), 0.5f);

    const Ref<BaseCharacter> owl = MakeCharacter("Owl");
    owl->MovementController->IsMoving = true;
    const auto inCutscene = InStage(std::make_shared<ActionStop>(), ActionManager::CreateInstance(true).Get());
    inCutscene->Start();
    EXPECT_TRUE(inCutscene->IsCompleted()) << "the runner names no character";
    EXPECT_TRUE(owl->MovementController->IsMoving);
}

TEST_F(FlowActionsTest, AddingAStageHandsItToTheCharacterOfTheIdleStage)
{
    AddAsset("SettingsBundles/ActionsScriptableObjects/Visit.asset",
             R"({"type": "QuestObject", "stage": [{"type": "ActionStageNode", "stageName": "knock",
                 "action": [{"type": "PauseNode", "Duration": 5}]}]})");
    const Ref<BaseCharacter> fox = MakeCharacter("Fox");
    // As with the stop, the character is left unnamed and comes from the owner of the stage.
    const auto add = InStage(std::make_shared<ActionAddActionStage>(), fox->CharacterAI.Get());
    add->idleObject = "Visit";
    add->stage = "knock";
    add->Start();
    EXPECT_TRUE(add->IsCompleted());
    ASSERT_EQ(fox->CharacterAI->ActionQueue.size(), 1u);
    const auto knock = fox->CharacterAI->ActionQueue.front();
    EXPECT_EQ(knock->Name, "knock");
    // The handed-over stage gets the same behaviour as its owner, so actions inside it can find
    // their character in the same way.
    EXPECT_EQ(knock->ActionOwner, fox->CharacterAI.Get());

    const auto fromCutscene =
        InStage(std::make_shared<ActionAddActionStage>(), ActionManager::CreateInstance(true).Get());
    fromCutscene->idleObject = "Visit";
    fromCutscene->stage = "knock";
    fromCutscene->Start();
    EXPECT_TRUE(fromCutscene->IsCompleted());
    EXPECT_EQ(fox->CharacterAI->ActionQueue.size(), 1u) << "the runner names no character";
}
