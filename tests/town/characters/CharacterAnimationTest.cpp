/*
 * Builds small scenes from JSON, drives the animation, skin, shadow and material components of
 * town characters, and checks the state they leave behind. Many tests share one actor: they call
 * its CharacterAnimatorController, then read the Animator's parameters beside two flags, one for
 * an end still waited for and one for an end that has come. Timers, transitions and followers
 * advance as frames run, so such checks come after RunFrames or RunSeconds. Where no frame runs
 * between a call and its check, the effect has to come within the call itself.
 */
#include "town/characters/CharacterAnimatorController.h"

#include "core/spawning/RandomGameObject.h"
#include "engine/animation/Animator.h"
#include "engine/data/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorControllerListener.h"
#include "town/characters/CharacterShadow.h"
#include "town/characters/CharacterSkinManager.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointPathfinder.h"
#include "town/map/CameraController.h"

#include <set>

using namespace engine;

namespace {

/// A character whose animator knows two bool animations, a trigger whose state holds it in place, and the speed.
constexpr char Actor[] = R"({"BaseCharacter": {"characterName": "Bunny"}, "CharacterAnimatorController": {},
    "MovementController": {}, "SpriteRenderer": {},
    "Animator": {"machine": {
        "parameters": {"forward": 0.0, "sit": false, "dance": false, "wave": "trigger", "variant": 0},
        "states": {
            "Idle": {"to": {"Wave": "wave"}},
            "Wave": {"tag": "BlockMove"}}}}})";

class CharacterAnimationTest : public EngineTest {
protected:
    CharacterAnimationTest()
    {
        actor = Build(Actor);
        // Frames run before the test body begins, so no test depends on what a component does in
        // its very first update.
        RunFrames();
        controller = actor->GetComponent<CharacterAnimatorController>();
        animator = actor->GetComponent<Animator>();
    }

    Ref<SceneObject> actor;
    Ref<CharacterAnimatorController> controller;
    Ref<Animator> animator;
};

TEST_F(CharacterAnimationTest, ABoolAnimationTurnsTheOthersOffAndEndsAfterItsTime)
{
    // The sitting is given 5 seconds and is cut off after 0.5, so when "sit" reads false below,
    // the dance has turned it off and not its own timer.
    controller->PlayAnimation("sit", 5, 0, false);
    RunSeconds(0.5);
    controller->PlayAnimation("dance", 1, 0, false);
    EXPECT_FALSE(animator->GetBool("sit"));
    EXPECT_TRUE(animator->GetBool("dance"));
    EXPECT_TRUE(controller->isWaitEndAnimation);
    EXPECT_FALSE(controller->isSetAnimationEnd);
    EXPECT_EQ(controller->currentAnimation, "dance");

    // The two waits straddle the dance's 1 second: at 0.9 s it still plays, at 1.1 s it has ended
    // and the flags have swapped.
    RunSeconds(0.9);
    EXPECT_TRUE(animator->GetBool("dance"));
    RunSeconds(0.2);
    EXPECT_FALSE(animator->GetBool("dance"));
    EXPECT_FALSE(controller->isWaitEndAnimation);
    EXPECT_TRUE(controller->isSetAnimationEnd);
}

TEST_F(CharacterAnimationTest, AnEarlierBoolAnimationsTimerDoesNotEndALaterAnimation)
{
    // The sitting ends early through its clip; the timer it left behind must not cut what plays next.
    controller->PlayAnimation("sit", 1, 0, false);
    // Counting from the start, the sitting's timer would run out at 1.0 s. The dance begins at 0.2
    // s and is looked at at 1.4 s, past that moment but well before its own end at 3.2 s.
    RunSeconds(0.2);
    controller->AnimationEnd();
    controller->PlayAnimation("dance", 3, 0, false);
    RunSeconds(1.2);
    EXPECT_TRUE(animator->GetBool("dance"));
    EXPECT_TRUE(controller->isWaitEndAnimation);

    // The wave starts at 1.4 s and is checked at 3.9 s, after the dance's timer would have run out
    // at 3.2 s, so a timer left by a bool animation must not end a trigger animation either.
    controller->PlayAnimation("wave", 0, 1, false);
    RunSeconds(2.5);
    EXPECT_TRUE(controller->isWaitEndAnimation) << "a trigger animation waits for its end event";
    controller->AnimationEnd("wave");
    EXPECT_TRUE(controller->isSetAnimationEnd);
}

TEST_F(CharacterAnimationTest, ATriggerAnimationWaitsForItsEndEventAndHoldsTheWalker)
{
    controller->PlayAnimation("wave", 0, 1, false);
    // The trigger is acted on as frames run, so the state is read after them. "Wave" has no way
    // out in the machine, and its "BlockMove" tag makes IsCanMove false for as long as the
    // animator stays there.
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState().name, "Wave");
    EXPECT_FALSE(controller->IsCanMove());
    EXPECT_TRUE(controller->isWaitEndAnimation);

    RunSeconds(3);
    EXPECT_TRUE(controller->isWaitEndAnimation) << "no timer ends a trigger animation";
    // The name given here need not match the animation that plays: "anything" ends the wave just
    // as well.
    controller->AnimationEnd("anything");
    EXPECT_TRUE(controller->isSetAnimationEnd);
    EXPECT_FALSE(controller->isWaitEndAnimation);

    // An end that nobody waits for changes nothing.
    controller->isSetAnimationEnd = false;
    // The flag was cleared by hand and nothing is waited for any more, so it would turn true again
    // if this call still counted as an end.
    controller->AnimationEnd();
    EXPECT_FALSE(controller->isSetAnimationEnd);
}

TEST_F(CharacterAnimationTest, AnUnknownAnimationCountsAsEndedAndSendsTheCharacterBackToIdle)
{
    const Ref<MainCharacterAI> ai = actor->AddComponent<MainCharacterAI>();
    actor->GetComponent<BaseCharacter>()->CharacterAI = ai;
    const Ref<MovementController> walker = actor->GetComponent<MovementController>();
    // One waypoint and the moving flag stand for a walk under way, which needs no pathfinder and
    // gives the controller something to cancel.
    walker->Path.push_back(std::make_shared<WaypointData>());
    walker->IsMoving = true;

    // "juggle" is not among the animator's parameters. No frame runs before the checks, so the
    // flags, the walker and the idle behaviour are all changed inside this call, despite the 2
    // seconds asked for.
    controller->PlayAnimation("juggle", 2, 1, false);
    EXPECT_TRUE(controller->isSetAnimationEnd);
    EXPECT_FALSE(controller->isWaitEndAnimation);
    EXPECT_TRUE(walker->Path.empty());
    EXPECT_FALSE(walker->IsMoving);
    EXPECT_TRUE(ai->AiIsRunning);
    EXPECT_TRUE(ai->ActionQueue.empty());
}

TEST_F(CharacterAnimationTest, SwitchingTheAnimatorOffReleasesWhoeverWaits)
{
    controller->PlayAnimation("wave", 0, 1, false);
    // Nobody would send the end event of a switched-off animator, so switching it off has to count
    // as the end, or a waiting caller would be stuck.
    controller->AnimatorActivate(false);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_TRUE(controller->isSetAnimationEnd);
    EXPECT_FALSE(controller->isWaitEndAnimation);
    controller->AnimatorActivate(true);
    EXPECT_TRUE(animator->IsEnabled());
}

TEST_F(CharacterAnimationTest, ParametersAreResetByKindAndUnknownOnesIgnored)
{
    animator->SetBool("sit", true);
    animator->SetTrigger("wave");
    animator->SetInt("variant", 2);
    // A bool goes back to false and a trigger is cleared, but an integer keeps its value:
    // "variant" is still 2 afterwards. A name the animator lacks is passed over without harm to
    // the others.
    controller->ResetAnimation("sit");
    controller->ResetAnimation("wave");
    controller->ResetAnimation("variant");
    controller->ResetAnimation("nothing");
    controller->PlayBoolAnimation("nothing", true);
    EXPECT_FALSE(animator->GetBool("sit"));
    // GetBool reads a trigger too, and gives true while it is set and not yet used up.
    EXPECT_FALSE(animator->GetBool("wave"));
    EXPECT_EQ(animator->GetInt("variant"), 2);
    controller->PlayBoolAnimation("dance", true);
    EXPECT_TRUE(animator->GetBool("dance"));
}

TEST_F(CharacterAnimationTest, TheSpeedParameterFollowsTheWalker)
{
    const Ref<MovementController> walker = actor->GetComponent<MovementController>();
    auto graph = std::make_shared<WaypointPathfinder>();
    for (int i = 0; i < 2; ++i) {
        auto node = std::make_shared<WaypointData>();
        node->position = {0, 0, 40.f * i};
        // With two nodes, 1 - i is the other one: node 0 lists 1 and node 1 lists 0, so the way
        // can be walked in both directions.
        node->neighbors_id.push_back(1 - i);
        graph->Map.push_back(node);
    }
    walker->pathfinder = graph;
    // At speed 4 the 40 units take about 10 seconds, so the walker is still on its way at both
    // readings and its speed has not dropped for an arrival.
    walker->MoveToTarget(Vec3(0, 0, 40), 4, -1, false);
    RunFrames();
    // The parameter eases towards the speed instead of jumping to it: above 0 but below 4 at
    // first, within 0.05 of 4 a second later.
    const float first = animator->GetFloat("forward");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 4) << "damped";
    RunSeconds(1);
    EXPECT_NEAR(animator->GetFloat("forward"), 4, 0.05);
}

TEST_F(CharacterAnimationTest, WithoutAnAnimatorNobodyWaits)
{
    const Ref<CharacterAnimatorController> bare = Make<CharacterAnimatorController>("Bare");
    RunFrames();
    // The wait is set by hand, since without an animator no animation could have begun one.
    // PlayAnimation must then clear it and report the end at once.
    bare->isWaitEndAnimation = true;
    bare->PlayAnimation("wave", 1, 1, false);
    EXPECT_TRUE(bare->isSetAnimationEnd);
    EXPECT_FALSE(bare->isWaitEndAnimation);
    EXPECT_TRUE(bare->IsCanMove());
}

TEST_F(CharacterAnimationTest, StateBehavioursSetAndResetParametersAndPickVariations)
{
    // Entering "Run" sets "tired", and the way back to "Idle" needs it false, so the cat stays in
    // "Run" until the test clears it. That leaves time to look at what was reset on entering and
    // what was not.
    const Ref<SceneObject> cat = Build(R"({"Animator": {"machine": {
        "parameters": {"jump": "trigger", "spin": "trigger", "tired": false, "variant": 0, "yawn": "trigger"},
        "states": {
            "Idle": {"to": {"Run": "jump"}, "behaviours": [
                {"type": "WaitAndSetRandomInt", "waitingTime": 1, "loop": true, "trigger": "yawn",
                 "intParameterName": "variant", "numberOfStates": 3}]},
            "Run": {"to": {"Idle": "!tired"}, "behaviours": [
                {"type": "ResetTrigger", "resetTriggers": ["jump", "spin"]},
                {"type": "ResetTrigger", "resetTriggers": ["yawn"], "onEnter": false},
                {"type": "SetBool", "name": "tired", "value": true}]}}}}})");
    // This local hides the fixture's member of the same name, so the checks below concern the cat
    // and not the actor.
    const Ref<Animator> animator = cat->GetComponent<Animator>();
    RunFrames();
    // A fixed seed makes the twelve draws repeatable, so finding all three variants does not hang
    // on chance.
    Random::Seed(3);
    std::set<int> variants;
    for (int i = 0; i < 12; ++i) {
        // The trigger is cleared before each wait, so finding it set means the behaviour fired
        // again in this round. Waiting 1.02 s instead of 1 leaves a small margin, which adds up to
        // 0.24 s over twelve rounds, far less than one more firing.
        animator->ResetTrigger("yawn");
        RunSeconds(1.02);
        EXPECT_TRUE(animator->GetBool("yawn")) << "after each second, again and again";
        variants.insert(animator->GetInt("variant"));
    }
    EXPECT_EQ(variants, (std::set<int>{0, 1, 2}));

    animator->SetTrigger("spin");
    // No transition uses "spin", so the ResetTrigger behaviour has to be what clears it. "jump"
    // opens the way to "Run".
    animator->SetTrigger("jump");
    RunFrames(2);
    ASSERT_EQ(animator->CurrentState().name, "Run");
    EXPECT_FALSE(animator->GetBool("jump"));
    EXPECT_FALSE(animator->GetBool("spin"));
    EXPECT_TRUE(animator->GetBool("yawn")) << "that one is reset on leaving";
    EXPECT_TRUE(animator->GetBool("tired"));
    animator->SetBool("tired", false);
    // Two frames are far shorter than the 1 second after which "Idle" sets "yawn" again, so a
    // false "yawn" shows the reset made on leaving "Run".
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_FALSE(animator->GetBool("yawn"));
}

/// Bodies named as given, each a sprite below one character.
class CharacterSkinTest : public EngineTest {
protected:
    Ref<BaseCharacter> MakeCharacter(const std::vector<std::string>& names)
    {
        const Ref<SceneObject> object = SceneObject::Create("Cat");
        const Ref<MovementController> walker = object->AddComponent<MovementController>();
        walker->extraSpeedMovement.useExtraSpeedMovement = true;
        // The cat's own sprite takes the front of the list first, so that a test can see a skin's
        // sprite put in its place.
        walker->extraSpeedMovement.renderers.push_back(object->AddComponent<SpriteRenderer>());
        const Ref<BaseCharacter> character = object->AddComponent<BaseCharacter>();
        for (const std::string& name : names) {
            const Ref<SceneObject> body = SceneObject::Create(name, object);
            character->skinManager.skins.push_back({name, body->AddComponent<SpriteRenderer>()});
        }
        return character;
    }

    // Reads each body's own active flag, in the order of the names given to MakeCharacter, so
    // index 1 is the second name.
    static std::vector<bool> Shown(const Ref<BaseCharacter>& character)
    {
        std::vector<bool> shown;
        for (const auto& skin : character->skinManager.skins)
            shown.push_back(skin.skin->Owner()->IsActiveSelf());
        return shown;
    }
};

TEST_F(CharacterSkinTest, TheDefaultSkinIsTheOneSoNamedElseTheFirst)
{
    // Without a "default" the first name wins, which gives "red". With one, it wins from second
    // place too.
    for (const auto& [names, expected] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"red", "blue"}, "red"}, {{"blue", "default"}, "default"}}) {
        const Ref<BaseCharacter> character = MakeCharacter(names);
        character->SetDefaultSkin();
        EXPECT_EQ(character->skinManager.currentSkin, expected);
        EXPECT_EQ(character->skinManager.GetCurrentSkin()->name, expected);
    }
    // An empty list has no first skin to fall back on, so the attempt reports failure through its
    // result.
    CharacterSkinManager none;
    CharacterSkinManager::CharacterSkin* skin = nullptr;
    EXPECT_FALSE(none.TrySetDefaultSkin(skin));
}

TEST_F(CharacterSkinTest, ASkinHidesTheLastAndLeadsTheWalkersSightTest)
{
    const Ref<BaseCharacter> character = MakeCharacter({"summer", "winter", "party"});
    character->SetSkin("winter");
    character->SetSkin("party");
    EXPECT_EQ(Shown(character)[1], false);
    EXPECT_EQ(Shown(character)[2], true);
    EXPECT_EQ(character->MovementController->extraSpeedMovement.renderers.front(),
              character->skinManager.skins[2].skin);

    // An empty or unknown name is ignored altogether: the current skin keeps its name and its body
    // stays shown.
    for (const std::string ignored : {"", "autumn"}) {
        character->SetSkin(ignored);
        EXPECT_EQ(character->skinManager.currentSkin, "party") << ignored;
        EXPECT_EQ(Shown(character)[2], true);
    }
}

/// A town ground whose particle system draws the shadows.
class CharacterShadowTest : public EngineTest {
protected:
    // The ground is built before any walker, so the shadow controller is already there when the
    // first shadow appears.
    CharacterShadowTest()
    {
        ground =
            Build(R"({"ParticleSystem": {"worldSpace": true}, "CharactersShadowController": {"particleSystem": "/"}})");
        system = ground->GetComponent<ParticleSystem>();
    }

    Ref<SceneObject> Walker(int i)
    {
        const Ref<SceneObject> walker = Build(R"({"CharacterShadow": {"_transform": "/", "_color": "#33333380"}})");
        walker->SetWorldPosition({float(i), 0, 2});
        return walker;
    }

    Ref<SceneObject> ground;
    Ref<ParticleSystem> system;
};

TEST_F(CharacterShadowTest, ShadowsFollowTheirCharactersWhileEnabled)
{
    std::vector<Ref<SceneObject>> walkers;
    for (int i = 0; i < 3; ++i)
        walkers.push_back(Walker(i));
    // The particle turns the opposite way round: 90 degrees on the character is -90 on its shadow.
    walkers[1]->SetWorldRotation(RotationFromEuler({0, 90, 0}));
    RunFrames();
    ASSERT_EQ(system->Particles().size(), 3u);
    EXPECT_EQ(system->Particles()[1].size, Vec2(1.28f));
    EXPECT_EQ(system->Particles()[1].color, Color::FromBytes(51, 51, 51, 128));
    EXPECT_NEAR(system->Particles()[1].rotation.y, -90, 1e-3);

    walkers[0]->SetWorldPosition({5, 0, 5});
    // Particle indices are not walker indices. With walker 1 off, walker 2 moves down to index 1
    // and stays there when walker 1 is appended again at index 2.
    walkers[1]->SetActive(false);
    RunFrames();
    ASSERT_EQ(system->Particles().size(), 2u);
    EXPECT_EQ(system->Particles()[0].position, Vec3(5, 0, 5));
    walkers[1]->SetActive(true);
    RunFrames();
    ASSERT_EQ(system->Particles().size(), 3u);
    EXPECT_EQ(system->Particles()[2].position, Vec3(1, 0, 2)) << "it comes back at the end";
}

TEST_F(CharacterShadowTest, NoMoreThanAHundredShadowsAreDrawn)
{
    for (int i = 0; i < 105; ++i)
        Walker(i);
    RunFrames();
    // The limit applies to drawing and not to registering: all 105 are kept as targets, and five
    // of them get no particle.
    EXPECT_EQ(ground->GetComponent<CharactersShadowController>()->Targets().size(), 105u);
    EXPECT_EQ(system->Particles().size(), 100u);
}

TEST_F(CharacterShadowTest, ItsSetUpAidTakesThePlaceScaleAndColourOfASprite)
{
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    walker->SetLocalScale(Vec3(2));
    const Ref<SpriteRenderer> sprite = walker->AddComponent<SpriteRenderer>();
    sprite->color = Color{0.2f, 0.2f, 0.2f, 0.5f};
    const Ref<CharacterShadow> shadow = walker->AddComponent<CharacterShadow>();
    // The sprite is switched off in the same call that copies its colour, so it is not drawn along
    // with the shadow.
    shadow->SetValues();
    EXPECT_EQ(shadow->_transform, walker);
    EXPECT_EQ(shadow->_scale, Vec3(2));
    EXPECT_EQ(shadow->_color, sprite->color);
    EXPECT_FALSE(sprite->IsEnabled());
}

TEST_F(EngineTest, ARandomObjectShowsExactlyOneOfItsObjects)
{
    const Ref<SceneObject> props = Build(R"({"children": {"A": {}, "B": {}, "C": {}},
        "RandomGameObject": {"objects": ["A", "B", "C"]}})");
    for (int round = 0; round < 4; ++round) {
        // Switching off and on again makes the choice anew. Whichever object is picked, the sum of
        // the active flags has to be 1, so no seed is needed.
        props->SetActive(false);
        props->SetActive(true);
        int shown = 0;
        for (const auto& child : props->Children())
            shown += child->IsActiveSelf();
        EXPECT_EQ(shown, 1);
    }
}

} // namespace

namespace {

TEST_F(CharacterAnimationTest, ASecondBodyKeepsStepWithTheWalker)
{
    const Ref<SceneObject> coat =
        Build(R"({"Animator": {"machine": {"parameters": {"forward": 0.0}, "states": {"Idle": {}}}},
        "CharacterAnimatorControllerListener": {"animator": "/"}})");
    coat->GetComponent<CharacterAnimatorControllerListener>()->parent = controller;
    const Ref<MovementController> walker = actor->GetComponent<MovementController>();
    auto far = std::make_shared<WaypointData>();
    // At speed 3 the walker covers about 3 of the 50 units in the second that follows, so it is
    // still walking when the speeds are compared.
    far->position = {0, 0, 50};
    walker->Path.push_back(far);
    walker->moveSpeed = 3;
    walker->IsMoving = true;
    RunSeconds(1);
    // The coat has to match the first body's eased value almost exactly, while that value itself
    // only needs to be near the walker's real speed.
    EXPECT_NEAR(coat->GetComponent<Animator>()->GetFloat("forward"), animator->GetFloat("forward"), 1e-4);
    EXPECT_NEAR(animator->GetFloat("forward"), walker->GetCurrentSpeed(), 0.05);
}

TEST_F(CharacterAnimationTest, TheTownCameraFollowsACharacterThatAsksForIt)
{
    const auto camera = Build(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 10},
        "CameraController": {"defaultOrthographicSize": 10, "cameraVisibleRect": [-50, -50, 100, 100]}})")
                            ->GetComponent<CameraController>();
    // The point (3, 4) lies well inside the visible rect, so the limits do not hold the camera
    // back from it.
    actor->SetWorldPosition({3, 4, 0});
    RunFrames();
    EXPECT_EQ(camera->GetPosition(), Vec2(0)) << "only when asked";
    controller->moveCamera = true;
    RunFrames();
    EXPECT_NEAR(camera->GetPosition().x, 3, 1e-4);
    EXPECT_NEAR(camera->GetPosition().y, 4, 1e-4);
}

TEST_F(EngineTest, AMaterialComesFromTheBuiltInResourcesWhileItsBundleIsAway)
{
    AddAsset("Characters/CatFur.asset", R"({"type": "Material", "values": {"_Lighter": 1.5}})");
    const Ref<SceneObject> cat = Build(R"({"MeshRenderer": {}, "CharacterMaterialAsset": {"meshRenderer": "/",
        "bundleName": "characters", "materialPath": "Characters/CatFur", "extension": ".mat"}})");
    const auto renderer = cat->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer->SharedMaterial());
    EXPECT_EQ(renderer->SharedMaterial()->Float("_Lighter"), 1.5f);

    // One that is loaded already stays.
    renderer->SetMaterial(nullptr);
    // Switching the cat off and on would give the component a second chance to load. The renderer
    // stays empty, so the material is not assigned again.
    cat->SetActive(false);
    cat->SetActive(true);
    EXPECT_FALSE(renderer->SharedMaterial());
}

TEST_F(EngineTest, ARandomMaterialIsOneOfItsList)
{
    const Ref<SceneObject> rug = Build(R"({"MeshRenderer": {}, "RandomMaterial": {"renderer": "/", "objects": [
        {"type": "Material", "values": {"_Lighter": 1}}, {"type": "Material", "values": {"_Lighter": 2}}]}})");
    const auto renderer = rug->GetComponent<MeshRenderer>();
    std::set<float> seen;
    // Each round draws again. If both materials are equally likely, twenty draws miss one of them
    // about twice in a million runs.
    for (int i = 0; i < 20; ++i) {
        rug->SetActive(false);
        rug->SetActive(true);
        seen.insert(renderer->SharedMaterial()->Float("_Lighter"));
    }
    EXPECT_EQ(seen, (std::set<float>{1, 2}));
}

} // namespace
