/*
 * Names the purchase history as the section's one stored field.
 */
#include "player/save/sections/IAPData.h"

#include "engine/reflect/Describe.h"

void IAPData::Describe(engine::TypeBuilder<IAPData>& type)
{
    ENGINE_FIELDS(type, IAPHistory);
}
