/*
 * Takes an obstacle off the board by zeroing its cell in the field's block grid and then
 * destroying its object.
 */
#include "match3/blockers/solid/Obstacle.h"

#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Obstacle, Immovable);

void Obstacle::RemoveObstacle()
{
    FieldAssistant::main->field->blocks(slot->x, slot->y) = 0;
    Destroy(Owner());
}

} // namespace Match3Engine
