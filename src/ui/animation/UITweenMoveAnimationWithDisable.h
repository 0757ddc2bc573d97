#pragma once

#include "ui/animation/UITweenMoveAnimation.h"

/// A sliding element that is switched off while it is hidden. Showing it always moves it.
class UITweenMoveAnimationWithDisable : public UITweenMoveAnimation {
public:
    void ShowElement(UIAnimationMode mode = UIAnimationMode::Default) override;
    void HideElement(UIAnimationMode mode = UIAnimationMode::Default) override;

    void OnCreate() override;
};
