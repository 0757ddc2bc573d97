/*
 * Links a component to its object's rectangle, adding one if needed, and to the layout system.
 */
#include "engine/ui/UiComponent.h"

#include "engine/ui/layout/Layout.h"

namespace engine {

RectTransform& UiComponent::Rectangle() const
{
    return RectTransform::Of(Owner());
}

void UiComponent::MarkLayoutDirty() const
{
    Layout::MarkDirty(*Owner());
}

} // namespace engine
