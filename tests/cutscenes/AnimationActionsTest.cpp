/*
 * Cutscene actions that animate characters and map objects are run here one at a time, without a
 * cutscene around them. A test builds its actors, fills in an action's fields and calls Start, or
 * ForceFinish for a skip. It then reads the result from the Animator, the character's AI or the
 * action's own state. Time passes only through the fixture's run helpers, and a timed action
 * notices it in Update, so the tests call Update by hand after each wait.
 */
#include "cutscenes/actions/AnimationActions.h"
#include "cutscenes/CutsceneTest.h"
#include "engine/animation/Animator.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MainCharacterAI.h"
#include "town/map/AnimationObject.h"

using namespace engine;

namespace {

/// An animator that knows two bool animations and a trigger.
constexpr char Animated[] = R"({"CharacterAnimatorController": {}, "MovementController": {}, "SpriteRenderer": {},
    "Animator": {"machine": {"parameters": {"forward": 0.0, "sit": false, "dance": false, "wave": "trigger"},
        "states": {"Idle": {"to": {"Wave": "wave"}}, "Wave": {}}}}})";

// Actions look up their targets by name, so the two builders differ in where they put it: Actor
// sets characterName and registers the character with the game, while Prop sets the ObjectName of
// an AnimationObject. Several props may share one name, and an action then works on all of them
// that can animate.
class AnimationActionsTest : public CutsceneTest {
protected:
    Ref<BaseCharacter> Actor(const std::string& name)
    {
        const Ref<SceneObject> object = Build(Animated);
        object->SetName(name);
        const Ref<BaseCharacter> character = object->AddComponent<CharacterSystem::CatPerson>();
        character->characterName = name;
        game->AddCharacter(character);
        RunFrames();
        return character;
    }

    Ref<AnimationObject> Prop(const std::string& name, bool animated)
    {
        // A prop that is not animated is built from an empty description, so the GetComponent
        // below finds no controller and AnimController stays empty.
        const Ref<SceneObject> object = Build(animated ? Animated : R"({})");
        const Ref<AnimationObject> prop = object->AddComponent<AnimationObject>();
        prop->ObjectName = name;
        prop->AnimController = object->GetComponent<CharacterAnimatorController>();
        RunFrames();
        return prop;
    }
};

} // namespace

TEST_F(AnimationActionsTest, ATimedBoolAnimationHoldsForItsTimeAndTheActionWaitsThatLong)
{
    const Ref<BaseCharacter> bunny = Actor("Bunny");
    const Ref<Animator> animator = bunny->Owner()->GetComponent<Animator>();
    // Set beforehand so that the start of "sit" has another bool to switch off.
    animator->SetBool("dance", true);
    ActionAnimation sit;
    sit.CharacterName = "Bunny";
    sit.Animation = "sit";
    // With no play count, Time alone decides the end: 1.8 s falls short of the 2 s, and 1.8 + 0.4
    // = 2.2 s is past them.
    sit.PlayCount = 0;
    sit.Time = 2;
    sit.DirectionToLook = -1;
    sit.Start();
    EXPECT_TRUE(animator->GetBool("sit"));
    EXPECT_FALSE(animator->GetBool("dance")) << "the other bools go off";
    RunSeconds(1.8);
    sit.Update();
    EXPECT_TRUE(sit.IsRunning());
    RunSeconds(0.4);
    sit.Update();
    EXPECT_TRUE(sit.IsCompleted());
    EXPECT_FALSE(animator->GetBool("sit"));
}

TEST_F(AnimationActionsTest, AnAnimationOfObjectsWaitsOnlyForThoseThatCanAnimate)
{
    const Ref<AnimationObject> first = Prop("Windmill", true);
    const Ref<AnimationObject> second = Prop("Windmill", true);
    // This one has no controller and can never report an end. If the action counted it among those
    // it waits for, RunUntil would give up after its 2 s.
    Prop("Windmill", false);
    ActionAnimation spin;
    spin.CharacterName = "Windmill";
    spin.Animation = "sit";
    spin.PlayCount = 0;
    spin.Time = 0.5f;
    spin.Start();
    EXPECT_TRUE(spin.IsRunning());
    ASSERT_TRUE(RunUntil(
        [&] {
            spin.Update();
            return spin.IsCompleted();
        },
        2));
    EXPECT_TRUE(first->AnimController->isSetAnimationEnd);
    EXPECT_TRUE(second->AnimController->isSetAnimationEnd);

    // No character or object has this name, so there is nothing to wait for and Start itself must
    // complete the action; otherwise a cutscene would hang on it.
    ActionAnimation nothing;
    nothing.CharacterName = "Nothing";
    nothing.Start();
    EXPECT_TRUE(nothing.IsCompleted());
}

TEST_F(AnimationActionsTest, ABoolStaysOnObjectsThatAreOffAndASkipOnlySwitchesOff)
{
    const Ref<AnimationObject> on = Prop("Lamp", true);
    const Ref<AnimationObject> off = Prop("Lamp", true);
    // Its owner is switched off before the action starts, so the bool must reach the first lamp
    // and leave this one as it was.
    off->Owner()->SetActive(false);
    ActionBoolAnimation light;
    light.CharacterName = "Lamp";
    light.Animation = "sit";
    light.IsPlayAnimation = true;
    light.DirectionToLook = -1;
    light.Start();
    EXPECT_TRUE(light.IsCompleted());
    EXPECT_TRUE(on->Owner()->GetComponent<Animator>()->GetBool("sit"));
    EXPECT_FALSE(off->Owner()->GetComponent<Animator>()->GetBool("sit"));

    ActionBoolAnimation skippedOn = light;
    // The copy takes over the completed state of the action it was made from, so it is set back to
    // Waiting for the skip to have something to finish.
    skippedOn.CurrentState = ActionBase::State::Waiting;
    on->Owner()->GetComponent<Animator>()->SetBool("sit", false);
    skippedOn.ForceFinish();
    EXPECT_FALSE(on->Owner()->GetComponent<Animator>()->GetBool("sit")) << "a skip switches nothing on";

    // Switched on by hand, since after the skip above the bool is off and a second switching off
    // would not show.
    on->Owner()->GetComponent<Animator>()->SetBool("sit", true);
    ActionBoolAnimation skippedOff = skippedOn;
    skippedOff.CurrentState = ActionBase::State::Waiting;
    skippedOff.IsPlayAnimation = false;
    skippedOff.ForceFinish();
    EXPECT_FALSE(on->Owner()->GetComponent<Animator>()->GetBool("sit")) << "but switches off";
}

TEST_F(AnimationActionsTest, IdleActionsAddBeforeTheyRemoveAndEnablingResumesAPausedCharacter)
{
    AddAsset("SettingsBundles/CharacterActionsScriptableObjects/FoxWalks.asset", R"({"type": "IdleObject", "stage": [
        {"type": "ActionIdleNode", "stageName": "stroll", "weight": 1, "action": [{"type": "PauseNode", "Duration": 1}]},
        {"type": "ActionIdleNode", "stageName": "nap", "weight": 1, "action": [{"type": "PauseNode", "Duration": 1}]}]})");
    const Ref<BaseCharacter> fox = Walker("Fox");
    ActionIdleAnimations shape;
    shape.Character = "Fox";
    // FoxWalks brings in both "stroll" and "nap", and the same action removes "nap". Removing
    // first would find no "nap" yet and leave it in after the adding. The unknown set must not
    // stop the rest.
    shape.ToAdd = {"FoxWalks", "NoSuchSet"};
    shape.ToRemove = {"nap"};
    shape.Start();
    EXPECT_TRUE(shape.IsCompleted());
    EXPECT_TRUE(shape.DoNotWaitForFinish) << "the stage goes on at once";
    EXPECT_TRUE(fox->CharacterAI->AvailableActions.contains("stroll"));
    EXPECT_FALSE(fox->CharacterAI->AvailableActions.contains("nap"));

    // Paused and enabled are separate flags. Enabling has to clear the pause as well, or the
    // character would be enabled and still stand idle.
    fox->CharacterAI->Pause(true);
    ActionIdleEnable enable;
    enable.Character = "Fox";
    enable.enable = true;
    enable.Start();
    EXPECT_FALSE(fox->CharacterAI->IsPaused);
    EXPECT_TRUE(fox->CharacterAI->IsEnabled);

    // The enable field keeps its default here, which the result shows to mean off. The action is
    // skipped without a Start, so ForceFinish has to do the switching itself.
    ActionIdleEnable disable;
    disable.Character = "Fox";
    disable.ForceFinish();
    EXPECT_FALSE(fox->CharacterAI->IsEnabled);
    EXPECT_TRUE(disable.IsCompleted());

    ActionIdleEnable nobody;
    nobody.Character = "Ghost";
    EXPECT_THAT(Logged([&] { nobody.Start(); }),
                testing::HasSubstr("ActionIdleEnable: do not found character by name. Name Ghost"));
}

TEST_F(AnimationActionsTest, AnAnimationWhoseEndNeverComesLetsTheCutsceneGoOnAfterAGrace)
{
    // The trigger leads to a state that reports no end.
    Actor("Bunny");
    ActionAnimation wave;
    wave.CharacterName = "Bunny";
    wave.Animation = "wave";
    wave.Start();
    // Update runs after every second, as the wait is only checked there. The action still runs at
    // 29 s and is complete at 30.5 s, so the grace ends somewhere between the two.
    for (int second = 0; second < 29; ++second) {
        RunSeconds(1);
        wave.Update();
    }
    EXPECT_TRUE(wave.IsRunning()) << "a long animation is waited for";
    RunSeconds(1.5);
    wave.Update();
    EXPECT_TRUE(wave.IsCompleted());
}
