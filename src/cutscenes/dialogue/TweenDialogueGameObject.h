#pragma once

#include "cutscenes/dialogue/BaseDialogueGameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

/// A portrait that slides between anchored positions: in from off screen, forward and full size while its character
/// speaks, back and smaller while the other one speaks, and out again. It holds a front portrait on the left root and
/// a back portrait on the right root.
class TweenDialogueGameObject : public BaseDialogueGameObject {
public:
    static void Describe(TypeBuilder<TweenDialogueGameObject>& type);

    void DoAction(DialogueObjectActionType actionType, const std::string& actionValue) override;
    void ChangeCharacterImage(DialogueGameObjectSpriteType spriteType, Ref<SceneObject> go) override;
    bool IsActionPlaying() const override { return _lastTween.IsPlaying(); }
    /// A hidden portrait stays out of sight as the window grows.
    void LateUpdate() override;

    /// The position move of that kind, started; the scale move that goes with some kinds is not kept.
    engine::Tween GetTweenAction(DialogueObjectActionType actionType);

    /// Toggled off and on after a portrait change, so that its layout takes the picture in.
    Ref<engine::RectTransform> imagePrefabRoot;
    /// The parent of the front portrait.
    Ref<engine::RectTransform> leftImagePrefabRoot;
    /// The parent of the back portrait.
    Ref<engine::RectTransform> rightImagePrefabRoot;
    /// Off screen; in a window wider than the design it goes on beyond the screen's side.
    Vec2 hiddenPosition{0};
    /// Where it arrives when it slides in.
    Vec2 defaultPosition{0};
    /// While its character speaks.
    Vec2 activeDialoguePosition{0};
    /// While the other character speaks.
    Vec2 passiveDialoguePosition{0};
    float showHideDuration = 0.4f;
    float activePassiveDuration = 0.25f;
    /// Its size while it listens.
    float passiveScale = 0.85f;

private:
    engine::RectTransform& Rect() const;
    /// `hiddenPosition`, moved out as far as it takes to be wholly beyond the side of the screen that it lies on.
    Vec2 HiddenPlace() const;

    bool _hidden = false;

    engine::Tween _lastTween;
    Ref<SceneObject> _goCharacterImage;
};
