#include "player/save/sections/BuildingData.h"

#include "engine/reflect/Describe.h"

void BuildingData::SBuilding::Describe(engine::TypeBuilder<SBuilding>& type)
{
    ENGINE_FIELDS(type, Name, CurrentSkin, State, Skins);
}

void BuildingData::Describe(engine::TypeBuilder<BuildingData>& type)
{
    ENGINE_FIELDS(type, buildings);
}
