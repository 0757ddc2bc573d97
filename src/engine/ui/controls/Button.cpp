/*
 * Turns a pointer click, or a call to Click, into `onClick`, unless the control is not
 * interactable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(Button, Control);

void Button::Describe(TypeBuilder<Button>& type)
{
    ENGINE_FIELDS(type, onClick);
    ENGINE_METHODS(type, Click);
}

void Button::Click()
{
    if (IsInteractable())
        onClick.Raise();
}

} // namespace engine
