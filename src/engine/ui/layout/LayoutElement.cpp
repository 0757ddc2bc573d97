/*
 * Tells reflection which fields a layout element has; its measuring and setters sit in the class.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(LayoutElement, Component);

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    ENGINE_FIELDS(type, min, preferred, flexible, ignore);
}

} // namespace engine
