/*
 * Checks the town's background life: weighted draws of passers, ambient sound, sounds called from
 * animation events, props shown per animation, and animators set off by triggers or colliders. The
 * passer tests work on plain data. The rest share a fixture that builds the audio manager from its
 * template and imitates a change of scene by raising the loader's event, which the ambient
 * controller is expected to follow. Animator and collider tests step frames before they look at
 * the result.
 */
#include "audio/AudioManager.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlayedSounds.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/scene/Frame.h"
#include "game/SceneLoader.h"
#include "support/EngineTest.h"
#include "town/map/AmbientSoundPlayerController.h"
#include "town/map/AnimatedTriggeredObject.h"
#include "town/map/AnimationAudioEmitter.h"
#include "town/map/AnimationObjectsActivator.h"
#include "town/map/AnimatorTrigger.h"
#include "town/map/Passers.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Passers::IdleActionData;
using Passers::MinMaxValue;
using Passers::PassersData;
using Passers::PassersDataBase;
using Passers::SpawnData;

TEST(PassersTest, ARangeDrawsWithinItself)
{
    EXPECT_EQ((MinMaxValue{3, 3}.GetRandom()), 3);
    for (int draw = 0; draw < 50; ++draw) {
        const float value = MinMaxValue{2, 5}.GetRandom();
        EXPECT_GE(value, 2);
        EXPECT_LE(value, 5);
    }
}

/// A condition that holds as the test says, and counts its evaluations.
struct Switch : ActionConditionBase {
    void Update() override
    {
        ++updates;
        // The flag is copied here and not in GetState, so a change to holds stays unseen until the
        // next Update. That tells a fresh evaluation from a remembered one.
        state = *holds;
    }
    bool GetState() const override { return state; }

    std::shared_ptr<bool> holds;
    bool state = false;
    int updates = 0;
};

// Builds a new Switch at each call and counts the calls, so a kind that asked its nodes again for
// every draw would show up in made.
struct SwitchNode : ConditionNode {
    std::shared_ptr<ActionConditionBase> GetCondition() const override
    {
        ++made;
        auto condition = std::make_shared<Switch>();
        condition->holds = holds;
        return condition;
    }

    std::shared_ptr<bool> holds = std::make_shared<bool>(true);
    mutable int made = 0;
};

TEST(PassersTest, AKindIsAvailableWhileAllItsConditionsHoldWhenEvaluatedAnew)
{
    EXPECT_TRUE(PassersData().IsAvailable());

    PassersData kind;
    const auto first = std::make_shared<SwitchNode>();
    const auto second = std::make_shared<SwitchNode>();
    kind.conditions = {first, second};
    EXPECT_TRUE(kind.IsAvailable());
    *second->holds = false;
    EXPECT_FALSE(kind.IsAvailable());
    *second->holds = true;
    EXPECT_TRUE(kind.IsAvailable());
    // The runtime conditions are made once, and each draw evaluates every one of them.
    EXPECT_EQ(first->made + second->made, 2);
    // IsAvailable has been called three times, the call that came out false included. The cast
    // relies on entry 0 having come from a SwitchNode.
    EXPECT_EQ(static_cast<const Switch&>(*kind.Conditions()[0]).updates, 3);

    // A node that yields no condition cannot be met; an empty entry asks for nothing.
    PassersData closed;
    closed.conditions = {nullptr, std::make_shared<ConditionNode>()};
    EXPECT_FALSE(closed.IsAvailable());
    PassersData open;
    open.conditions = {nullptr};
    EXPECT_TRUE(open.IsAvailable());
}

TEST(PassersTest, DrawsKindsActionsAndPlacesByWeight)
{
    PassersData kind;
    EXPECT_FALSE(kind.CanGetRandomAction());
    // Keeps the default weight, which must leave it out of the draw beside an action of weight 1.
    IdleActionData never;
    never.name = "sleep";
    IdleActionData always;
    always.name = "wave";
    always.weight = 1;
    kind.logicCollection.SetCollection({never, always});
    SpawnData gate;
    gate.name = "Gate";
    gate.weight = 2;
    kind.spawnCollection.SetCollection({gate});
    ASSERT_TRUE(kind.CanGetRandomAction());
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(kind.GetRandomAction().name, "wave");
    EXPECT_EQ(kind.GetRandomSpawnPosition().name, "Gate");

    PassersDataBase database;
    // Keeps the default weight too, but for a kind that must let it be drawn. The weightless kind
    // stands first in the list, so taking the first entry would fail.
    const auto heavy = std::make_shared<PassersData>();
    heavy->characterName = "Cat";
    const auto weightless = std::make_shared<PassersData>();
    weightless->weight = 0;
    database.data.SetCollection({weightless, heavy});
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(database.GetRandomPasserData()->characterName, "Cat");
}

class AmbientTest : public EngineTest {
protected:
    AmbientTest() { RunFrames(); }

    // Imitates a scene load without loading anything. Listeners are called while CurrentSceneName
    // still holds the old name, so during the event the new one is found in the second argument
    // alone.
    void Enter(const std::string& scene)
    {
        loader->OnSceneChanged.Raise(loader->CurrentSceneName, scene);
        loader->CurrentSceneName = scene;
    }

    Ref<SceneLoader> loader = Make<SceneLoader>();
    Ref<AudioManager> audio = Instantiate(LoadTemplate<AudioManager>("Audio/AudioManager"));
    // Members are built in the order they are declared, so this has to stay below audio, which it
    // reads.
    Ref<AmbientSoundPlayerController> ambient = audio->ambientPlayers;
};

TEST_F(AmbientTest, IsOnOnlyInTheTownWithSoundOn)
{
    ASSERT_TRUE(ambient);
    EXPECT_TRUE(ambient->ambientSounds);
    audio->SwitchSound(true, false);
    Enter("MapScene");
    EXPECT_TRUE(ambient->IsEnabled());
    EXPECT_EQ(ambient->GetNewAmbientType(), AmbientSoundPlayerController::AmbientType::AmbientSound);
    EXPECT_TRUE(ambient->ShouldSwitchClip());
    EXPECT_FALSE(ambient->TrySwitchAmbient());

    // Should the town's players sound when a level starts, they fall silent.
    ambient->player1.source->SetClip(Assets::Load<AudioClip>("Audio/Ambient/fountain"));
    ambient->player1.source->Play();
    Enter("Match3Scene");
    EXPECT_FALSE(ambient->IsEnabled());
    EXPECT_FALSE(ambient->player1.source->IsPlaying());
    EXPECT_EQ(ambient->CurrentAmbientType(), AmbientSoundPlayerController::AmbientType::None);
    EXPECT_EQ(ambient->GetNewAmbientType(), AmbientSoundPlayerController::AmbientType::None);
    EXPECT_FALSE(ambient->ShouldSwitchClip());

    Enter("MapScene");
    EXPECT_TRUE(ambient->IsEnabled());

    // The sound switch reaches it through the audio manager.
    audio->SwitchSound(false, false);
    // With the sound off, coming back to the town must not turn the controller on. Turning the
    // sound on while in town does, with no change of scene.
    EXPECT_FALSE(ambient->IsEnabled());
    Enter("Match3Scene");
    Enter("MapScene");
    EXPECT_FALSE(ambient->IsEnabled());
    audio->SwitchSound(true, false);
    EXPECT_TRUE(ambient->IsEnabled());
}

TEST_F(AmbientTest, TheTwoPlayersTakeTurns)
{
    EXPECT_EQ(ambient->PrimaryPlayer(), &ambient->player1);
    ambient->SwapPlayers();
    EXPECT_EQ(ambient->PrimaryPlayer(), &ambient->player2);
    ambient->InitPlayers();
    EXPECT_EQ(ambient->PrimaryPlayer(), &ambient->player1);
}

TEST_F(AmbientTest, AnimationEventsPlayTownSoundsByContainerAndClip)
{
    audio->SwitchSound(true, false);
    Enter("MapScene");
    // Take empties the record as it returns it, so this drops whatever was played on entering the
    // town.
    PlayedSounds::Take();
    const auto emitter = Make<AnimationAudioEmitter>();
    // A slash, a comma, a space and a backslash all part the container from the clip. A third part
    // is ignored: the last text plays "fountain" and drops "extra".
    for (const char* text : {"AmbientAudioContainer/birds", "AmbientAudioContainer,clock", "AmbientAudioContainer wind",
                             "AmbientAudioContainer\\fountain/extra"})
        emitter->AnimationSound(text);
    EXPECT_THAT(PlayedSounds::Take(), ElementsAre("birds", "clock", "wind", "fountain"));

    // Without a clip's name, or with unknown names, nothing plays.
    for (const char* text : {"AmbientAudioContainer", "AmbientAudioContainer/", "Nowhere/birds"})
        emitter->AnimationSound(text);
    EXPECT_THAT(PlayedSounds::Take(), IsEmpty());
}

TEST_F(AmbientTest, TheActivatorShowsThePropsOfOneAnimation)
{
    // Two props belong to "read", and a further entry for it names no object, which the activator
    // has to step over.
    const auto actor = Build(R"({"AnimationObjectsActivator": {"animObjects": [
        {"animName": "sweep", "gObject": "Broom"}, {"animName": "read", "gObject": "Book"}, {"animName": "read", "gObject": "Glasses"},
        {"animName": "read"}]},
      "children": {"Broom": {}, "Book": {}, "Glasses": {}}})");
    const auto activator = actor->GetComponent<AnimationObjectsActivator>();
    const auto shown = [&] {
        std::string names;
        for (const char* prop : {"Broom", "Book", "Glasses"})
            names += actor->Find(prop)->IsActiveSelf() ? prop : "-";
        return names;
    };
    RunFrames();
    EXPECT_EQ(shown(), "---");

    activator->SetActiveGameObject("read", true);
    EXPECT_EQ(shown(), "-BookGlasses");
    // While OnlyOneObjActive has its default, showing one animation's props hides the others, so
    // Book and Glasses go as Broom comes.
    activator->SetActiveGameObject("sweep", true);
    EXPECT_EQ(shown(), "Broom--");
    activator->SetActiveGameObject("sweep", false);
    EXPECT_EQ(shown(), "---");

    activator->OnlyOneObjActive = false;
    activator->SetActiveGameObject("sweep", true);
    activator->SetActiveGameObject("read", true);
    EXPECT_EQ(shown(), "BroomBookGlasses");
    activator->SetActiveGameObject("read", false);
    EXPECT_EQ(shown(), "Broom--");
}

constexpr char Bush[] = R"({"Animator": {"machine": {"parameters": {"rustle": false, "jump": "trigger"},
    "states": {"Still": {"to": {"Jump": "jump"}}, "Jump": {}}}}})";

TEST_F(AmbientTest, ATriggerReachesOnlyAnAnimatorInTheScene)
{
    const auto animator = Build(Bush)->GetComponent<Animator>();
    const auto trigger = Make<AnimatorTrigger>();
    trigger->animator = animator;
    animator->Owner()->SetActive(false);
    // Sent while the animator's object is inactive, the trigger must be lost and not kept. Had it
    // been stored, the bush would be in Jump after the two frames below.
    trigger->SetTrigger("jump");
    animator->Owner()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState().name, "Still");
    trigger->SetTrigger("jump");
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState().name, "Jump");
}

TEST_F(AmbientTest, ADecorationStirsForTheMaskedLayersAndStaysStirred)
{
    const auto bush = Build(Bush);
    // The mask holds one bit per layer: 8 is 1 << 3, so layer 3 matches, while layer 2, whose bit
    // is 4, does not.
    const auto volume =
        Build(R"({"BoxCollider": {"isTrigger": true}, "AnimatedTriggeredObject": {"boolValue": "rustle", "mask": 8}})");
    const auto stirred = volume->GetComponent<AnimatedTriggeredObject>();
    stirred->animators = {bush->GetComponent<Animator>(), nullptr};
    // Carries the walker from x = -3 to x = 3 in steps of 0.1 with a frame after each, so that it
    // meets the volume at the origin on the way. One jump across would skip the overlap.
    const auto walkBy = [](const Ref<SceneObject>& walker) {
        for (int step = 0; step <= 60; ++step) {
            walker->SetWorldPosition({-3 + step * 0.1f, 0, 0});
            Frame::Step();
        }
    };

    const auto stranger = Build(R"({"layer": 2, "position": [-3, 0, 0], "BoxCollider": {}})");
    walkBy(stranger);
    EXPECT_FALSE(bush->GetComponent<Animator>()->GetBool("rustle"));

    const auto bird = Build(R"({"layer": 3, "position": [-3, 0, 0], "BoxCollider": {}})");
    walkBy(bird);
    // Read when the bird has already gone on to x = 3, so the flag outlasts the meeting.
    EXPECT_TRUE(bush->GetComponent<Animator>()->GetBool("rustle"));
}

} // namespace
