/*
 * Registers the entry's building, state, icon and offset for reflection.
 */
#include "town/buildings/LocationItem.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

void LocationItem::Describe(TypeBuilder<LocationItem>& type)
{
    ENGINE_FIELDS(type, buildingKey, state, icon, offset);
}
