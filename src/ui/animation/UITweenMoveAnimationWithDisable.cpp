#include "ui/animation/UITweenMoveAnimationWithDisable.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UITweenMoveAnimationWithDisable, UITweenMoveAnimation);

void UITweenMoveAnimationWithDisable::OnCreate()
{
    UITweenMoveAnimation::OnCreate();
    Owner()->SetActive(isElementShown);
}

void UITweenMoveAnimationWithDisable::ShowElement(UIAnimationMode)
{
    // The move comes first, so that a creation hook run by the activation finds the element shown.
    UITweenMoveAnimation::ShowElement(UIAnimationMode::Default);
    Owner()->SetActive(true);
}

void UITweenMoveAnimationWithDisable::HideElement(UIAnimationMode mode)
{
    UITweenMoveAnimation::HideElement(mode);
    if (IsAnimationPlaying())
        _lastTween.OnComplete([this] { Owner()->SetActive(false); });
    else
        Owner()->SetActive(false);
}
