/*
 * Shows how near a page is through the opacity of its dot.
 */
#include "ui/layout/UIScrollRectPageDot.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

ENGINE_TYPE(UIScrollRectPageDot, Component);

void UIScrollRectPageDot::Describe(TypeBuilder<UIScrollRectPageDot>& type)
{
    ENGINE_REQUIRED(type, dot);
    ENGINE_FIELDS(type, background, button, color);
}

void UIScrollRectPageDot::SetValue(float value)
{
    // A dot two pages away gets 1 - 2 = -1, which clamps to fully transparent.
    dot->color = color.WithAlpha(engine::Clamp01(value));
}
