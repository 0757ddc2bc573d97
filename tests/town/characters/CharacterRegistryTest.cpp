/*
 * Checks the game's register of characters and animated objects: finding by name, placing,
 * freezing, thawing and removing, and the choice of the helper. Characters come from MakeCharacter
 * with an idle behaviour whose one stage never ends by itself, so the current stage tells whether
 * idle life runs, was stopped or never began. Calls go through Game(), which shares state with the
 * save and the cutscene runner. A stage is taken up as frames run, so tests call StartIdle and run
 * frames before they ask for the current one.
 */
#include "town/characters/BaseCharacter.h"

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "engine/animation/Animator.h"
#include "game/settings/GameSettings.h"
#include "match3/screens/helper/Character.h"
#include "player/save/SaveUserData.h"
#include "support/PlayerTest.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/ManualCharacterLocationAsset.h"
#include "town/characters/MovementController.h"
#include "town/characters/NPCController.h"
#include "town/characters/waypoints/WaypointData.h"
#include "town/map/AnimationObject.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A stage of one action that runs until it is stopped.
std::shared_ptr<ActionStage> EndlessStage(const std::string& name)
{
    auto stage = std::make_shared<ActionStage>();
    stage->Name = name;
    stage->BaseWeight = 1;
    stage->ActionQueue.push_back(std::make_shared<ActionBase>());
    return stage;
}

/// The registry of a new player's game, with characters that the test makes and registers itself.
class CharacterRegistryTest : public PlayerTest {
protected:
    /// A character with a walker, an animator and an idle behaviour that plays an endless stage.
    Ref<BaseCharacter> MakeCharacter(const std::string& name, bool main = false)
    {
        const Ref<SceneObject> object = Build(R"({"MovementController": {}, "CharacterAnimatorController": {},
            "Animator": {"machine": {"parameters": {"forward": 0.0}, "states": {"Idle": {}}}},
            "MainCharacterAI": {"IgnoreChapter": true}})");
        object->SetName(name);
        const Ref<MainCharacterAI> ai = object->GetComponent<MainCharacterAI>();
        ai->MainCharacter = main;
        const Ref<BaseCharacter> character = object->AddComponent<CharacterSystem::CatPerson>();
        // The name has to be set before AddCharacter below, because the register finds characters
        // by it. The idle behaviour carries its own copy.
        character->characterName = name;
        ai->characterName = name;
        // This is the one stage the test offers, so what idle life picks is known beforehand:
        // "Tom" plays "TomNap".
        ai->AvailableActions[name + "Nap"] = EndlessStage(name + "Nap");
        Game().AddCharacter(character);
        return character;
    }

    // Gives an empty name when no stage is under way, so a test can compare the result with "" and
    // needs no null check.
    static std::string Current(const Ref<BaseCharacter>& character)
    {
        const auto stage = character->CharacterAI->GetCurrentAction();
        return stage ? stage->Name : "";
    }
};

TEST_F(CharacterRegistryTest, TheHelperChoiceFallsBackOnTheDefaultAndChoosingAnotherTakesTheShownOneAway)
{
    Game().GameSettings()->DefaultNpc = 3;
    // This has to be asked first, because GetCharacterSelected stores the default as the choice.
    // After that, changing the default from 3 to 4 makes no difference.
    EXPECT_FALSE(Game().IsAnyCharacterSelected());
    EXPECT_EQ(Game().GetCharacterSelected(), 3);
    EXPECT_TRUE(Game().IsCharacterSelected(3));
    Game().GameSettings()->DefaultNpc = 4;
    EXPECT_EQ(Game().GetCharacterSelected(), 3) << "the default became the choice";

    Game().SelectCharacter(1);
    const Ref<Character> shown = NPCController::Instance()->CreateNPCObjectByID(Game().GetCharacterSelected());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ID, 1);
    // Only the figure entered here is taken away by the next choice. The game drops its reference
    // at once, but the object itself is gone only after a frame has run.
    Game().currentNPC = shown;
    Game().SelectCharacter(2);
    EXPECT_FALSE(Game().currentNPC);
    EXPECT_TRUE(Game().IsCharacterSelected(2));
    RunFrames();
    EXPECT_FALSE(shown) << "its figure is gone";

    // The number does not have to be the chosen one: 2 was selected, and deselecting 7 still
    // clears the choice.
    Game().DeselectCharacter(7);
    EXPECT_FALSE(Game().IsAnyCharacterSelected());
}

TEST_F(CharacterRegistryTest, CharactersAreFoundByNameAndANewOneOfTheSameNameReplacesTheOld)
{
    const Ref<BaseCharacter> first = MakeCharacter("Tom");
    const Ref<BaseCharacter> second = MakeCharacter("Tom");
    EXPECT_NE(first, second);
    MakeCharacter("Kit");
    EXPECT_EQ(Game().GetCharacterByName("Tom"), second);
    EXPECT_FALSE(Game().GetCharacterByName(""));
    EXPECT_FALSE(Game().GetCharacterByName("Nobody"));
    // Three characters were made, but both Toms share one entry, which leaves Tom and Kit.
    EXPECT_EQ(Game().GetAllCharacters().size(), 2u);

    Storage().AddCharactersInCache(second);
    ASSERT_EQ(Storage().Data().characterData.characters.size(), 1u);
    Game().RemoveCharacter(second);
    EXPECT_FALSE(Game().GetCharacterByName("Tom"));
    EXPECT_THAT(Storage().Data().characterData.characters, IsEmpty()) << "it leaves the save too";
}

TEST_F(CharacterRegistryTest, AnimatedObjectsAreListedInTheOrderTheyCameAndOnceEach)
{
    const auto a = Make<AnimationObject>("A");
    const auto b = Make<AnimationObject>("B");
    const auto c = Make<AnimationObject>("C");
    a->ObjectName = c->ObjectName = "Well";
    b->ObjectName = "Gate";
    for (const auto& object : {a, b, c})
        Game().AddAnimationObject(object);
    EXPECT_THAT(Game().GetAnimationObjectByName("Well"), ElementsAre(a, c));
    EXPECT_THAT(Game().GetAnimationObjectByName(""), IsEmpty());

    // Adding an object twice is logged, yet it still has an effect: it moves to the end of its
    // name's list, turning a, c into c, a.
    EXPECT_THAT(Logged([&] { Game().AddAnimationObject(a); }),
                HasSubstr("This object already present in dictionary _animationObjects. ObjectName: Well"));
    EXPECT_THAT(Game().GetAnimationObjectByName("Well"), ElementsAre(c, a));
    Game().RemoveAnimationObject(c);
    EXPECT_THAT(Game().GetAnimationObjectByName("Well"), ElementsAre(a));
    Game().ClearAnimationObjList();
    // "Gate" was not touched by the removal above, so its empty list shows that clearing reaches
    // every name.
    EXPECT_THAT(Game().GetAnimationObjectByName("Gate"), IsEmpty());
}

TEST_F(CharacterRegistryTest, PlacingMovesARegisteredCharacterAndSwitchesItsIdleLife)
{
    const Ref<BaseCharacter> tom = MakeCharacter("Tom", true);
    const Ref<MainCharacterAI> ai = tom->CharacterAI;
    ai->StartIdle();
    RunFrames(2);
    const auto nap = ai->GetCurrentAction();
    ASSERT_TRUE(nap && nap->IsRunning);
    // A waypoint is added so that the check for an empty path means something: placing has to drop
    // the old way, or the walker would go on from its new spot.
    tom->MovementController->Path.push_back(std::make_shared<WaypointData>());

    Game().CreateCharacterInScene("Tom", Vec3(3, 0, 4), Vec3(0, 90, 0), false);
    EXPECT_EQ(tom->GetPosition(), Vec3(3, 0, 4));
    EXPECT_NEAR(tom->GetRotation().y, 90, 1e-3);
    EXPECT_TRUE(tom->MovementController->Path.empty());
    EXPECT_FALSE(ai->IsEnabled);
    EXPECT_TRUE(nap->IsFinished) << "its stage was stopped";
    EXPECT_EQ(Game()._mainCharacter, tom);
    // The flag is cleared by hand, and three frames then show that a disabled idle behaviour
    // neither starts itself again nor queues a stage.
    ai->AiIsRunning = false;
    RunFrames(3);
    EXPECT_FALSE(ai->AiIsRunning);
    EXPECT_TRUE(ai->ActionQueue.empty());

    // With true as the last argument, the same character is returned, switched on, and its idle
    // life started within the call.
    EXPECT_EQ(Game().CreateCharacterInScene("Tom", "Tom", Vec3(1, 0, 1), Vec3(0), true), tom);
    EXPECT_TRUE(ai->IsEnabled);
    EXPECT_TRUE(ai->AiIsRunning);

    // The instance form moves and switches, but does not start the idle life.
    ai->Finish();
    EXPECT_EQ(Game().CreateInstanceCharacterInScene("Tom", "Tom", Vec3(2, 0, 2), Vec3(0), true), tom);
    EXPECT_EQ(tom->GetPosition(), Vec3(2, 0, 2));
    EXPECT_TRUE(ai->IsEnabled);
    EXPECT_FALSE(ai->AiIsRunning);
}

TEST_F(CharacterRegistryTest, CharactersThatAreNotRegisteredAreNotFoundAndNotMade)
{
    MakeCharacter("Tom");
    Ref<BaseCharacter> found;
    EXPECT_THAT(Logged([&] { found = Game().CreateCharacterInScene("Ghost", "Ghost", Vec3(0), Vec3(0), true); }),
                HasSubstr(" -- 被屏蔽了 Not found character Ghost"));
    EXPECT_FALSE(found);
    // The two names differ to show which one the log reports: "Ghost", the first. The message also
    // lacks the prefix that the other call puts before it.
    const std::string logged =
        Logged([&] { found = Game().CreateInstanceCharacterInScene("Ghost", "Ghost 2", Vec3(0), Vec3(0), true); });
    EXPECT_THAT(logged, HasSubstr("Not found character Ghost"));
    EXPECT_THAT(logged, testing::Not(HasSubstr("被屏蔽了")));
    EXPECT_FALSE(found);
    // Being registered does not help here: Tom is in the register, but this call needs a template
    // of that name.
    EXPECT_FALSE(Game().InstantiateCharacter("Tom", Vec3(0), Vec3(0))) << "no template has that name";

    // A marker that names a registered character neither picks it up nor makes another, so the
    // count stays at 1.
    const Ref<CharacterLocationAsset> marker =
        Build(R"({"CharacterLocationAsset": {"characterName": "Tom"}})")->GetComponent<CharacterLocationAsset>();
    EXPECT_FALSE(marker->m_Character);
    EXPECT_EQ(Game().GetAllCharacters().size(), 1u);
}

TEST_F(CharacterRegistryTest, FreezingHoldsEveryCharacterAndThawingLetsThemGoOn)
{
    const Ref<BaseCharacter> tom = MakeCharacter("Tom");
    const Ref<BaseCharacter> kit = MakeCharacter("Kit");
    for (const auto& character : {tom, kit})
        character->CharacterAI->StartIdle();
    RunFrames(2);
    const auto nap = tom->CharacterAI->GetCurrentAction();
    // The wait is set by hand, so that freezing has something to release when it switches the
    // animator off.
    tom->AnimController->isWaitEndAnimation = true;
    tom->MovementController->Path.push_back(std::make_shared<WaypointData>());

    Game().DisableCharacters();
    for (const auto& character : {tom, kit}) {
        EXPECT_FALSE(character->AnimController->Animator()->IsEnabled());
        EXPECT_TRUE(character->CharacterAI->IsPaused);
        EXPECT_TRUE(character->MovementController->ignoreLockedWaypoints);
        EXPECT_TRUE(character->MovementController->Path.empty());
    }
    EXPECT_TRUE(tom->AnimController->isSetAnimationEnd) << "nobody waits for its animation";
    EXPECT_TRUE(nap->IsFinished);
    // The frames give idle life the chance to begin another stage in place of the finished one.
    // While paused, it must not.
    RunFrames(3);
    EXPECT_EQ(Current(tom), "");

    Game().EnableCharacters();
    RunFrames(2);
    for (const auto& character : {tom, kit}) {
        EXPECT_TRUE(character->AnimController->Animator()->IsEnabled());
        EXPECT_FALSE(character->CharacterAI->IsPaused);
        EXPECT_FALSE(character->MovementController->ignoreLockedWaypoints);
    }
}

TEST_F(CharacterRegistryTest, ThawingDuringACutsceneLeavesTheIdleLifeToTheStory)
{
    const Ref<BaseCharacter> tom = MakeCharacter("Tom");
    tom->CharacterAI->StartIdle();
    RunFrames(2);
    Game().DisableCharacters();
    // The order matters: the characters are frozen first, and an endless stage then keeps the
    // cutscene running when they are thawed. Thawing now brings back the animators alone, while
    // the pause and the walker's setting stay as freezing left them.
    ActionManager::Instance()->StageQueue.push_back(EndlessStage("Visit"));
    ASSERT_TRUE(ActionManager::Start());
    ASSERT_TRUE(ActionManager::IsRunning());

    Game().EnableCharacters();
    EXPECT_TRUE(tom->AnimController->Animator()->IsEnabled());
    EXPECT_TRUE(tom->CharacterAI->IsPaused);
    EXPECT_TRUE(tom->MovementController->ignoreLockedWaypoints);
    RunFrames(3);
    EXPECT_EQ(Current(tom), "") << "no idle stage while the story plays";
}

TEST_F(CharacterRegistryTest, IdleLifeWaitsWhileTheCutsceneRunnerIsPaused)
{
    const Ref<BaseCharacter> tom = MakeCharacter("Tom");
    RunFrames(2); // the game's start pauses and resumes the runner as it loads the town
    ActionManager::Pause(true);
    tom->CharacterAI->StartIdle();
    RunFrames(3);
    EXPECT_EQ(Current(tom), "");
    // StartIdle is not called again: the start asked for during the pause is kept and carried out
    // once the runner goes on.
    ActionManager::Pause(false);
    RunFrames(2);
    EXPECT_EQ(Current(tom), "TomNap");
}

TEST_F(CharacterRegistryTest, RemovingACharacterStopsItTakesItOutAndTellsOnce)
{
    const Ref<BaseCharacter> tom = MakeCharacter("Tom");
    tom->MovementController->Path.push_back(std::make_shared<WaypointData>());
    tom->MovementController->IsMoving = true;
    int told = 0;
    tom->OnRemoveCharacter.Add([&](Ref<BaseCharacter> gone) {
        EXPECT_EQ(gone, tom);
        ++told;
    });
    // A name that is not registered has no effect, and in particular does not raise Tom's event.
    Game().RemoveCharacterFromScene("Nobody");
    Game().RemoveCharacterFromScene("Tom");
    EXPECT_FALSE(tom->MovementController->IsMoving);
    EXPECT_TRUE(tom->MovementController->Path.empty());
    EXPECT_FALSE(Game().GetCharacterByName("Tom"));
    RunFrames();
    EXPECT_FALSE(tom);
    // Counted after the frame in which the object goes away, so a second notice sent during its
    // destruction would show up here.
    EXPECT_EQ(told, 1);
}

TEST_F(CharacterRegistryTest, AWalkerWithoutAWayBreaksTheStageUnderWay)
{
    const Ref<BaseCharacter> tom = MakeCharacter("Tom");
    tom->CharacterAI->StartIdle();
    RunFrames(2);
    const auto nap = tom->CharacterAI->GetCurrentAction();
    ASSERT_TRUE(nap && nap->IsRunning);
    // Raising the event by hand stands for a failed search. No frame runs before the check, so the
    // stage has to be finished by the event itself.
    tom->MovementController->OnCantFindPath.Raise();
    EXPECT_TRUE(nap->IsFinished);
}

} // namespace
