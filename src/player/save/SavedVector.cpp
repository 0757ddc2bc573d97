/*
 * Lists the three vector components under the names the save stores.
 */
#include "player/save/SavedVector.h"

#include "engine/reflect/Describe.h"

void SavedVector::Describe(engine::TypeBuilder<SavedVector>& type)
{
    ENGINE_FIELDS(type, x, y, z);
}
