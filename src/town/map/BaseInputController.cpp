/*
 * Registers the six movement and zoom flags with the engine's reflection under their names.
 */
#include "town/map/BaseInputController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(BaseInputController, Component);

void BaseInputController::Describe(TypeBuilder<BaseInputController>& type)
{
    ENGINE_FIELDS(type, MovingUp, MovingDown, MovingRight, MovingLeft, ZoomIn, ZoomOut);
}
