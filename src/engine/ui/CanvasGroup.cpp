/*
 * Fades the brush that a canvas hands down the tree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/graphics/DrawList.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(CanvasGroup, Component);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    ENGINE_FIELDS(type, alpha, interactable, catchesPointer);
}

void CanvasGroup::Restyle(DrawList&, Brush& brush)
{
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    brush.tint.a *= Clamp01(alpha);
}

} // namespace engine
