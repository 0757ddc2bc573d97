/*
 * Lists which fields of the businesses' section and of its items are read and written; there is no
 * other logic here.
 */
#include "player/save/sections/BusinessData.h"

#include "engine/reflect/Describe.h"

void BusinessData::BusinessItem::Describe(engine::TypeBuilder<BusinessItem>& type)
{
    ENGINE_FIELDS(type, name, state, startTime, counter, day, buildZoneID, level, currentProgress);
}

void BusinessData::Describe(engine::TypeBuilder<BusinessData>& type)
{
    ENGINE_FIELDS(type, available, upgradeFUEWatched, business);
}
