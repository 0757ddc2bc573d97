/*
 * Checks how building objects and their skin components switch art on and off and how their
 * animations run and end. Each test builds a small scene from JSON, mostly with empty objects in
 * place of art, sends it a look, and reads active flags, colours, positions or scales, with
 * RunSeconds moving the game's time on. Building objects also need a parent building, since its
 * state takes part in choosing variants and transitions. They hold it weakly, so each test keeps
 * its own reference.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/skins/BuildingBehaviours.h"
#include "town/buildings/skins/BuildingSkinChildItems.h"
#include "town/buildings/skins/BuildingSkinEffects.h"
#include "town/buildings/skins/BuildingSkinGameObject.h"
#include "town/buildings/skins/BuildingTransitionAnimation.h"

using namespace engine;
using State = Building::State;
using Transition = BuildingTransitionType;

/// A transition that counts how often it played.
class CountingTransition : public BuildingTransitionAnimation {
public:
    // Adds no fields, so the target type, state and skin name in the JSON belong to the base
    // class.
    static void Describe(TypeBuilder<CountingTransition>&) {}
    void PlayAnimation() override { ++plays; }
    int plays = 0;
};

ENGINE_TYPE(CountingTransition, BuildingTransitionAnimation);

namespace {

class BuildingSkinsTest : public EngineTest {
protected:
    // Reads the object's own flag, so a hidden parent does not count.
    static bool Active(const Ref<SceneObject>& object) { return object->IsActiveSelf(); }

    /// A building named Hall in that state; objects hold it weakly, so the test keeps it.
    static std::shared_ptr<Building> HallIn(State state)
    {
        auto hall = std::make_shared<Building>("Hall");
        hall->SetInitialState(state);
        return hall;
    }
};

TEST_F(BuildingSkinsTest, APlainBuildingShowsTheObjectOfItsLookWithTheVariantOfItsState)
{
    // The number after # lets one object carry several components of the same type. The three
    // transitions differ in a single condition each: the first takes any look, the second wants
    // Old, the third wants another kind of change.
    const auto root = Build(R"({"BuildingGameObject": {"buildingName": "Hall",
        "buildingSkins": ["./Old", "./New"], "buildingCraftStages": ["./Beams", "./Roof"], "goTransitions": ["./Fx"]},
      "children": {"Old": {}, "New": {"BuildingSkinGameObject": {"goBuildingState": "./Busy",
          "goWaitingForButtonState": "./Waiting", "goBuildState": "./Done"},
          "children": {"Busy": {}, "Waiting": {}, "Done": {}}},
        "Beams": {}, "Roof": {},
        "Fx": {"CountingTransition": {"targetType": "Progress", "targetState": "WaitingForButton"},
          "CountingTransition#2": {"targetType": "Progress", "targetState": "WaitingForButton", "targetSkinName": "Old"},
          "CountingTransition#3": {"targetType": "FromCustomize", "targetState": "WaitingForButton"}}}})");
    const auto object = root->GetComponent<BuildingGameObject>();
    const auto hall = HallIn(State::WaitingForButton);
    object->SetParent(hall);
    const auto transitions = root->Find("Fx")->GetComponents<CountingTransition>();

    object->ForceUpdateSkin("Old", Transition::Progress);
    EXPECT_TRUE(Active(root->Find("Old")));
    EXPECT_FALSE(Active(root->Find("New")));
    // The second transition would match this look, state and change, so the zero shows that a
    // forced change plays none.
    EXPECT_EQ(transitions[0]->plays + transitions[1]->plays + transitions[2]->plays, 0);

    object->UpdateSkin("New", Transition::Progress);
    EXPECT_FALSE(Active(root->Find("Old")));
    EXPECT_TRUE(Active(root->Find("New")));
    // New has one child for each stage of the build, and the state WaitingForButton leaves just
    // its own child visible.
    EXPECT_FALSE(Active(root->Find("New/Busy")));
    EXPECT_TRUE(Active(root->Find("New/Waiting")));
    EXPECT_FALSE(Active(root->Find("New/Done")));
    // The one without a look plays for any look; the others want another look or another change.
    EXPECT_EQ(transitions[0]->plays, 1);
    EXPECT_EQ(transitions[1]->plays, 0);
    EXPECT_EQ(transitions[2]->plays, 0);

    // Now the look is Old, so the first transition plays again and the second for the first time.
    object->UpdateSkin("Old", Transition::Progress);
    EXPECT_EQ(transitions[0]->plays, 2);
    EXPECT_EQ(transitions[1]->plays, 1);
    // Without a transition nothing plays.
    object->UpdateSkin("New", Transition::None);
    EXPECT_EQ(transitions[0]->plays, 2);

    // Craft stages work like looks: showing one hides the others.
    object->UpdateCraft("Roof");
    EXPECT_FALSE(Active(root->Find("Beams")));
    EXPECT_TRUE(Active(root->Find("Roof")));
}

TEST_F(BuildingSkinsTest, ASmartCustomizableBuildingSkipsTheLookItShowsUnlessTheChoiceIsFree)
{
    // Red fades over 0.5 s, while Blue and Gold are plain components that switch at once. The
    // transition plays only for a free choice.
    const auto root = Build(R"({"BuildingSmartCustomizableGameObject": {"buildingName": "Hall",
        "buildingSkinComponents": ["./Red", "./Blue", "./Gold"], "goTransitions": ["./Fx"]},
      "children": {"Red": {"BuildingSkinFadeComponent": {"renderers": ["./Sprite"], "duration": 0.5},
          "children": {"Sprite": {"SpriteRenderer": {}}}},
        "Blue": {"BuildingSkinComponent": {}}, "Gold": {"BuildingSkinComponent": {}},
        "Fx": {"CountingTransition": {"targetType": "FreeCustomization", "targetState": "Customizeable"}}}})");
    const auto object = root->GetComponent<BuildingSmartCustomizableGameObject>();
    const auto hall = HallIn(State::Customizeable);
    object->SetParent(hall);
    const auto played = root->Find("Fx")->GetComponent<CountingTransition>();

    object->UpdateSkin("Red", Transition::None);
    EXPECT_TRUE(Active(root->Find("Red")));
    EXPECT_FALSE(Active(root->Find("Blue")));
    EXPECT_EQ(object->lastSkinName, "Red");

    // Asked again for the same look, it does nothing: not even what was changed meanwhile is put right.
    root->Find("Blue")->SetActive(true);
    object->UpdateSkin("Red", Transition::None);
    EXPECT_TRUE(Active(root->Find("Blue")));
    // A free choice goes through even for the look on show, so Blue is hidden again and the
    // transition plays.
    object->UpdateSkin("Red", Transition::FreeCustomization);
    EXPECT_FALSE(Active(root->Find("Blue")));
    EXPECT_EQ(played->plays, 1);

    // The look it leaves fades by itself; the others went at once.
    object->UpdateSkin("Gold", Transition::FromCustomize);
    EXPECT_TRUE(Active(root->Find("Gold")));
    EXPECT_TRUE(Active(root->Find("Red")));
    // Just past the 0.5 s fade: Red had to stay active while it faded, or nobody would have seen
    // it.
    RunSeconds(0.6);
    EXPECT_FALSE(Active(root->Find("Red")));
    EXPECT_EQ(root->Find("Red/Sprite")->GetComponent<SpriteRenderer>()->color.a, 0);

    // A forced change leaves the memory alone.
    object->ForceUpdateSkin("Blue", Transition::None);
    EXPECT_EQ(object->lastSkinName, "Gold");
}

TEST_F(BuildingSkinsTest, AFadedLookComesBackAtOnceAsItWas)
{
    // The colours differ so that the return can be checked: #ff8040 is 255, 128, 64 in bytes, and
    // B has none given and is white.
    const auto root = Build(R"({"BuildingSkinFadeComponent": {"renderers": ["./A", "./B"], "duration": 0.5},
      "children": {"A": {"SpriteRenderer": {"color": "#ff8040"}}, "B": {"SpriteRenderer": {}}}})");
    const auto fade = root->GetComponent<BuildingSkinFadeComponent>();
    const auto a = root->Find("A")->GetComponent<SpriteRenderer>();

    fade->SetSkin(false, Transition::FromCustomize);
    // Half of the fade leaves the object active and partly transparent. The next 0.3 s bring the
    // total to 0.55 s, past the end.
    RunSeconds(0.25);
    EXPECT_TRUE(Active(root));
    EXPECT_GT(a->color.a, 0);
    EXPECT_LT(a->color.a, 1);
    RunSeconds(0.3);
    EXPECT_FALSE(Active(root));

    // No time runs between this call and the checks, so the look is back in full at once. The
    // colour has to be remembered from before the fade, or it would return transparent.
    fade->SetSkin(true, Transition::FromCustomize);
    EXPECT_TRUE(Active(root));
    EXPECT_EQ(a->color, Color::FromBytes(255, 128, 64));
    EXPECT_EQ(root->Find("B")->GetComponent<SpriteRenderer>()->color, Color::White());
}

TEST_F(BuildingSkinsTest, AStretchOfTownStartsGreyWhenForcedAndEndsWhiteWhenAnimated)
{
    const auto root = Build(R"({"BuildingLocationComponent": {"renderers": ["./Ground"]},
      "children": {"Ground": {"SpriteRenderer": {}}}})");
    const auto location = root->GetComponent<BuildingLocationComponent>();
    const auto ground = root->Find("Ground")->GetComponent<SpriteRenderer>();

    // Forcing the stretch on leaves it in its starting colour, though visible.
    location->ForceSetSkin(true);
    EXPECT_EQ(ground->color, location->fromColor);
    EXPECT_TRUE(Active(root));
    // No frame runs before the check, so the ground has to be white by the time the call returns.
    // Hiding it sets the starting colour again, ready for the next showing.
    location->SetSkin(true, Transition::Progress);
    EXPECT_EQ(ground->color, Color::White());
    location->SetSkin(false, Transition::Progress);
    EXPECT_EQ(ground->color, location->fromColor);
    EXPECT_FALSE(Active(root));
}

TEST_F(BuildingSkinsTest, MovingPartsReachTheirEndBeforeTheNextLook)
{
    // One moves from 0 to 0.5 s and Two from 0.5 to 1 s, each down from y = 2 to y = 0.
    const auto root = Build(R"({"BuildingSmartCustomizableGameObject": {"buildingSkinComponents": ["./Red", "./Blue"],
        "goTransitions": ["./Planks"]},
      "children": {"Red": {"BuildingSkinComponent": {}}, "Blue": {"BuildingSkinComponent": {}},
        "Planks": {"BuildingSkinMoveChildItem": {"duration": 1, "movementType": "From", "childItems": [
            {"child": "./One", "duration": 0.5, "startPosition": [0, 2, 0], "endPosition": [0, 0, 0]},
            {"child": "./Two", "delayDuration": 0.5, "duration": 0.5, "startPosition": [1, 2, 0], "endPosition": [1, 0, 0]}]},
          "children": {"One": {}, "Two": {}}}}})");
    const auto object = root->GetComponent<BuildingSmartCustomizableGameObject>();
    const auto hall = HallIn(State::Customizeable);
    object->SetParent(hall);
    const auto planks = root->Find("Planks")->GetComponent<BuildingSkinMoveChildItem>();
    const auto one = root->Find("Planks/One");
    const auto two = root->Find("Planks/Two");

    planks->SetSkin(true, Transition::MakeCustomizable);
    // Showing puts a part at its start position at once, before any time has passed.
    EXPECT_EQ(one->LocalPosition().y, 2);
    // At 0.3 s the first part is 60 percent through its time, so it has to be strictly between its
    // ends. The wide margins leave room for easing.
    RunSeconds(0.3);
    // The first slides meanwhile; the second waits for its turn.
    EXPECT_GT(one->LocalPosition().y, 0.2f);
    EXPECT_LT(one->LocalPosition().y, 1.8f);
    EXPECT_EQ(two->LocalPosition().y, 2);

    // Changing the look in mid-movement must not leave planks hanging in the air: both parts jump
    // to their exact end positions, even Two, which had not started, and the tween stops.
    object->UpdateSkin("Blue", Transition::FromCustomize);
    EXPECT_EQ(one->LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(two->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_FALSE(planks->tween.IsPlaying());

    // Hidden, they go back to their starts.
    planks->SetSkin(false, Transition::FromCustomize);
    EXPECT_EQ(two->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_FALSE(Active(two));
}

TEST_F(BuildingSkinsTest, GrowingPartsGrowInTurnAndEndOnTheirScale)
{
    // The part's 0.6 s is shorter than the whole second of the component. Its z scale is 1 at both
    // ends, so it grows only in width and height.
    const auto root = Build(R"({"BuildingSkinScaleChildItem": {"duration": 1, "childItems": [
        {"child": "./Roof", "duration": 0.6, "startScale": [0, 0, 1], "endScale": [1, 1, 1]}]},
      "children": {"Roof": {}}})");
    const auto grow = root->GetComponent<BuildingSkinScaleChildItem>();
    const auto roof = root->Find("Roof");

    grow->SetSkin(true, Transition::Progress);
    EXPECT_EQ(roof->LocalScale(), Vec3(0, 0, 1));
    // Half of the part's time; the bounds leave room for easing.
    RunSeconds(0.3);
    EXPECT_GT(roof->LocalScale().x, 0.2f);
    EXPECT_LT(roof->LocalScale().x, 0.8f);
    // By 1.3 s both durations are over, and the scale has to be exactly the end scale with nothing
    // left by rounding.
    RunSeconds(1);
    EXPECT_EQ(roof->LocalScale(), Vec3(1, 1, 1));
    EXPECT_TRUE(Active(root));
}

TEST_F(BuildingSkinsTest, ATapBouncesTheBuildingOnceForTwoQuickTaps)
{
    // The bounce takes 0.15 s down and 0.15 s back, so it is at its lowest, about 0.94, after the
    // first wait.
    const auto root = Build(R"({"DefaultBuildingTweenAnimation": {"animRoot": "./Body", "animDuration": 0.15},
      "children": {"Body": {}}})");
    const auto bounce = root->GetComponent<DefaultBuildingTweenAnimation>();
    const auto body = root->Find("Body");
    RunFrames(1);

    bounce->AnimateClick();
    RunSeconds(0.15);
    EXPECT_NEAR(body->LocalScale().y, 0.94f, 0.01f);
    // This tap comes in mid-bounce and must neither restart the animation nor queue a second one.
    // 0.16 s later the body is back at full height, and its width never changed.
    bounce->AnimateClick();
    RunSeconds(0.16);
    EXPECT_NEAR(body->LocalScale().y, 1, 0.001f);
    EXPECT_EQ(body->LocalScale().x, 1);
    // Nothing more comes of the second tap.
    RunSeconds(0.1);
    EXPECT_NEAR(body->LocalScale().y, 1, 0.001f);
    // Once the bounce is over, a new tap works again.
    bounce->AnimateClick();
    RunSeconds(0.1);
    EXPECT_LT(body->LocalScale().y, 0.99f);
}

TEST_F(BuildingSkinsTest, ABuildingScaledAsAWholeKeepsItsSizeOverManyTaps)
{
    // The building is scaled to 0.78 and its body to 1.1 in height. The bounce has to return to
    // the body's own local scale; taking the world scale of 1.1 * 0.78 = 0.858 instead would
    // shrink it.
    const auto root = Build(R"({"scale": 0.78, "DefaultBuildingTweenAnimation": {"animRoot": "./Body"},
      "children": {"Body": {"scale": [1, 1.1, 1]}}})");
    const auto bounce = root->GetComponent<DefaultBuildingTweenAnimation>();
    const auto body = root->Find("Body");
    RunFrames(1);
    // Several taps, because an error in the size to return to would add up from one to the next.
    for (int tap = 0; tap < 3; ++tap) {
        bounce->AnimateClick();
        RunSeconds(0.1);
        EXPECT_LT(body->LocalScale().y, 1.09f);
        // Together with the 0.1 s above this gives each bounce time to end before the next tap.
        RunSeconds(0.3);
        EXPECT_NEAR(body->LocalScale().x, 1, 0.001f);
        EXPECT_NEAR(body->LocalScale().y, 1.1f, 0.001f);
    }
}

} // namespace
