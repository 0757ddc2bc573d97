#pragma once

#include "engine/tween/Tween.h"
#include "ui/animation/UIElementBaseAnimation.h"

/// Slides an element between two anchored positions. The one it starts in is taken from where the element stands.
class UITweenMoveAnimation : public UIElementBaseAnimation {
public:
    static void Describe(TypeBuilder<UITweenMoveAnimation>& type);

    void ShowElement(UIAnimationMode mode = UIAnimationMode::Default) override;
    void HideElement(UIAnimationMode mode = UIAnimationMode::Default) override;
    bool IsAnimationPlaying() const override { return _lastTween.IsPlaying(); }
    void Toggle();
    void showE() { ShowElement(); }
    void hideE() { HideElement(); }
    engine::Tween GetLastTween() const { return _lastTween; }
    /// Shifts both positions, whether or not the element has been created yet.
    void ShiftPositions(Vec2 offset);

    void OnCreate() override;

    float duration = 0.3f;
    /// Shown.
    Vec2 fromPosition{0};
    /// Hidden.
    Vec2 toPosition{0};
    bool useSnapping = false;
    bool isElementShown = true;

protected:
    engine::Tween _lastTween;

private:
    void NoteStartPosition();
    void Move(UIAnimationMode mode, bool show);

    bool startNoted = false;
};
