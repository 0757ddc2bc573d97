/*
 * Registers a goal row whose picture, title and counter are bound through Describe as required
 * parts.
 */
#include "match3/screens/entry/UIMatch3TaskElement.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(UIMatch3TaskElement, Component);

void UIMatch3TaskElement::Describe(TypeBuilder<UIMatch3TaskElement>& type)
{
    ENGINE_REQUIRED(type, TaskImage, TaskTitle, TaskCounter);
}
