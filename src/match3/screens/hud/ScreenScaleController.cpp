/*
 * Registers two lists of scene objects as fields and does nothing else with them.
 */
#include "match3/screens/hud/ScreenScaleController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ScreenScaleController, Component);

void ScreenScaleController::Describe(TypeBuilder<ScreenScaleController>& type)
{
    ENGINE_FIELDS(type, panels, sideMasks);
}
