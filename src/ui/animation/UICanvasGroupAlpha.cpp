/*
 * Drives the alpha and the interactable flag of a CanvasGroup, separately or together, without
 * touching the active state of the scene object.
 */
#include "ui/animation/UICanvasGroupAlpha.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

ENGINE_TYPE(UICanvasGroupAlpha, Component);

void UICanvasGroupAlpha::Describe(TypeBuilder<UICanvasGroupAlpha>& type)
{
    ENGINE_FIELDS(type, canvasGroup);
    ENGINE_METHODS(type, Show, Hide, SetActive, SetInteractable);
}

// An unset field is not filled in; the owner's group is looked up, or added, on each call.
CanvasGroup& UICanvasGroupAlpha::Group() const
{
    return *(canvasGroup ? canvasGroup : Owner()->GetOrAddComponent<CanvasGroup>());
}

void UICanvasGroupAlpha::Show(bool visible)
{
    Group().alpha = visible ? 1 : 0;
}

void UICanvasGroupAlpha::SetActive(bool value)
{
    Show(value);
    SetInteractable(value);
}

void UICanvasGroupAlpha::SetInteractable(bool value)
{
    Group().interactable = value;
}
