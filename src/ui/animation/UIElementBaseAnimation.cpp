/*
 * Registers the base of the element animations and, on attachment, points TargetElement at the
 * owner's RectTransform.
 */
#include "ui/animation/UIElementBaseAnimation.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

ENGINE_TYPE(UIElementBaseAnimation, Component);

void UIElementBaseAnimation::Describe(TypeBuilder<UIElementBaseAnimation>& type)
{
    ENGINE_FIELDS(type, TargetElement);
}

void UIElementBaseAnimation::OnAttached()
{
    TargetElement = &engine::RectTransform::Of(Owner());
}
