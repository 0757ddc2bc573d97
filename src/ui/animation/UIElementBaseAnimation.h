#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"
#include "ui/animation/UIAnimationMode.h"

/// Shows and hides one part of a screen.
class UIElementBaseAnimation : public Component {
public:
    static void Describe(TypeBuilder<UIElementBaseAnimation>& type);

    virtual void ShowElement(UIAnimationMode mode = UIAnimationMode::Default) = 0;
    virtual void HideElement(UIAnimationMode mode = UIAnimationMode::Default) = 0;
    virtual bool IsAnimationPlaying() const = 0;

    /// What moves; a template may leave it out for the component's own object.
    Ref<engine::RectTransform> TargetElement;

    void OnAttached() override;
};
