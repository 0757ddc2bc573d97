/*
 * Checks the portraits of a dialogue apart from any dialogue window, and the lookup of talks by
 * level. A portrait is copied from its resource, told to act through `DoAction`, and then moves
 * over the following frames, so positions are compared only after `Finish` has seen the movement
 * stop. The lookup test needs no scene and fills a `DialogueResource` by hand.
 */
#include "cutscenes/dialogue/DialogueResource.h"
#include "cutscenes/dialogue/MultiSpriteDialogueGameObject.h"
#include "cutscenes/dialogue/TweenDialogueGameObject.h"

#include "content/ResourceManager.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class DialogueObjectsTest : public EngineTest {
protected:
    static Ref<BaseDialogueGameObject> Make(const std::string& name)
    {
        const auto source = ResourceManager::GetResource<BaseDialogueGameObject>("DialogueGO/" + name);
        // The copy hangs under a new root, so a test can move and scale it without changing the
        // loaded source.
        return Instantiate(source, SceneObject::Create("Root"));
    }
    static Vec2 At(const Ref<BaseDialogueGameObject>& object)
    {
        return RectTransform::Of(object->Owner()).AnchoredPosition();
    }
    static void Finish(const Ref<BaseDialogueGameObject>& object)
    {
        // A failed `ASSERT_` leaves only this helper. The calling test goes on, and its position
        // checks then fail too.
        ASSERT_TRUE(RunUntil([&] { return !object->IsActionPlaying(); }, 5));
    }
};

TEST_F(DialogueObjectsTest, APortraitSlidesInStepsForwardAndBackAndSlidesOut)
{
    const auto left = Make("Left").As<TweenDialogueGameObject>();
    EXPECT_FALSE(left->IsActionPlaying());

    // Hiding one that was never shown moves it from where it stands.
    RectTransform::Of(left->Owner()).SetAnchoredPosition({0, 0});
    left->DoAction(DialogueObjectActionType::Hide, "");
    RunFrames(1);
    EXPECT_TRUE(left->IsActionPlaying());
    // After one frame it must still be right of its hidden place: it slides there from 0 and does
    // not jump.
    EXPECT_GT(At(left).x, left->hiddenPosition.x);
    Finish(left);
    EXPECT_EQ(At(left), left->hiddenPosition);

    // The scale is spoiled first, so the check right after `Show` proves that it is reset at once
    // and not at the end of the slide.
    left->Owner()->SetLocalScale(Vec3(0.5f));
    left->DoAction(DialogueObjectActionType::Show, "");
    EXPECT_EQ(left->Owner()->LocalScale(), Vec3(1));
    Finish(left);
    EXPECT_EQ(At(left), left->defaultPosition);

    left->DoAction(DialogueObjectActionType::MakePassive, "");
    Finish(left);
    EXPECT_EQ(At(left), left->passiveDialoguePosition);
    // Only x and y shrink; z stays 1.
    EXPECT_EQ(left->Owner()->LocalScale(), Vec3(left->passiveScale, left->passiveScale, 1));

    left->DoAction(DialogueObjectActionType::MakeActive, "");
    Finish(left);
    EXPECT_EQ(At(left), left->activeDialoguePosition);
    EXPECT_EQ(left->Owner()->LocalScale(), Vec3(1));
}

TEST_F(DialogueObjectsTest, APairMovesAsOneAndPlaysWhileEitherMoves)
{
    const auto pair = Make("Couple").As<MultiSpriteDialogueGameObject>();
    const auto left = pair->defaultDialougeGameObject.As<TweenDialogueGameObject>();
    const auto right = pair->backDialogueGameObject.As<TweenDialogueGameObject>();
    EXPECT_EQ(pair->GetDialogueGameObjectByType(DialogueGameObjectSpriteType::BackSprite), Ref(right));
    EXPECT_EQ(pair->GetDialogueGameObjectByType(DialogueGameObjectSpriteType::Default), Ref(left));

    // With the right one taking twice as long, there is a moment when the left has stopped and the
    // right still moves. The 0.1 added below must stay smaller than the left's duration, or both
    // would be done.
    right->showHideDuration = 2 * left->showHideDuration;
    pair->DoAction(DialogueObjectActionType::Show, "");
    RunSeconds(left->showHideDuration + 0.1);
    EXPECT_FALSE(left->IsActionPlaying());
    EXPECT_TRUE(pair->IsActionPlaying());
    Finish(pair);
    EXPECT_EQ(At(left), left->defaultPosition);
    EXPECT_EQ(At(right), right->defaultPosition);

    const Ref<SceneObject> picture = SceneObject::Create("Picture");
    pair->ChangeCharacterImage(DialogueGameObjectSpriteType::BackSprite, picture);
    pair->ChangeCharacterImage(DialogueGameObjectSpriteType::Default, {});
    // The back picture lands in the right portrait's own right root. The empty picture given for
    // the default kind adds no child to either root of the left one.
    EXPECT_EQ(right->rightImagePrefabRoot->Owner()->ChildCount(), 1);
    EXPECT_EQ(left->rightImagePrefabRoot->Owner()->ChildCount(), 0);
    EXPECT_EQ(left->leftImagePrefabRoot->Owner()->ChildCount(), 0);
}

TEST_F(DialogueObjectsTest, TheLevelTalksAreFoundByLevelAndEnd)
{
    DialogueResource resource;
    // Level and end must both match: level 3 has a talk at its end but none at its start, and
    // level 4 has none, so those two lookups give `Null`.
    resource.dialogueData = {{.level = 3, .dialogueType = DialogueType::TwoPerson, .startOrEnd = StartOrEnd::End},
                             {.level = 5, .dialogueType = DialogueType::OnePerson, .startOrEnd = StartOrEnd::Start}};
    EXPECT_EQ(resource.GetDialogueType(3, StartOrEnd::End), DialogueType::TwoPerson);
    EXPECT_EQ(resource.GetDialogueType(3, StartOrEnd::Start), DialogueType::Null);
    EXPECT_EQ(resource.GetDialogueType(4, StartOrEnd::End), DialogueType::Null);
    ASSERT_TRUE(resource.GetDialogueData(StartOrEnd::Start));
    EXPECT_EQ(resource.GetDialogueData(StartOrEnd::Start)->level, 5);
    // This removes the level 5 entry, the only one for a start, so the search by `Start` alone
    // finds nothing.
    resource.dialogueData.pop_back();
    EXPECT_FALSE(resource.GetDialogueData(StartOrEnd::Start));
}

} // namespace
