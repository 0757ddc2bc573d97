/*
 * Lists the reflected fields of a step's board and popup record.
 */
#include "match3/tutorial/data/FUEStepFieldState.h"

#include "engine/reflect/Describe.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUEStepFieldState, Resource);

// Coord needs a description of its own because the record holds it both singly and in a list.
void FUEStepFieldState::Coord::Describe(TypeBuilder<Coord>& type)
{
    ENGINE_FIELDS(type, x, y);
}

void FUEStepFieldState::Describe(TypeBuilder<FUEStepFieldState>& type)
{
    ENGINE_FIELDS(type, availSlotsPos, centerSlotPos, nearSlotPos, maskTemplate, popupTemplate, additionalTemplates,
                  popupShownPos, popupHidePos, popupShownPos2, popupHidePos2, popupItems, popupTextKey, collectID);
}

} // namespace Match3Engine
