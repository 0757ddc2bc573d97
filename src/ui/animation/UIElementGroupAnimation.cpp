/*
 * Passes show and hide on to the children in list order, with the mode unchanged, and does not
 * wait for one child before starting the next.
 */
#include "ui/animation/UIElementGroupAnimation.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIElementGroupAnimation, UIElementBaseAnimation);

void UIElementGroupAnimation::Describe(TypeBuilder<UIElementGroupAnimation>& type)
{
    ENGINE_FIELDS(type, childs);
}

void UIElementGroupAnimation::ShowElement(UIAnimationMode mode)
{
    for (const Ref<UIElementBaseAnimation>& child : childs)
        child->ShowElement(mode);
}

void UIElementGroupAnimation::HideElement(UIAnimationMode mode)
{
    for (const Ref<UIElementBaseAnimation>& child : childs)
        child->HideElement(mode);
}

bool UIElementGroupAnimation::IsAnimationPlaying() const
{
    // One moving child is enough; an empty group is never playing.
    return std::ranges::any_of(childs, [](Ref<UIElementBaseAnimation> child) { return child->IsAnimationPlaying(); });
}
