/*
 * Describes the building settings to the reflection layer, nested from the list of buildings
 * through each building's steps to a step's price and picture.
 */
#include "town/buildings/BuildingsSettings.h"

#include "engine/reflect/Describe.h"

namespace BuildingSettingsSpace {

// Only this type is a resource; the other three are held inside it by value.
ENGINE_TYPE_NAMED(BuildingsSettings, engine::Resource, "BuildingsSettings");

void CustomizationData::Describe(TypeBuilder<CustomizationData>& type)
{
    ENGINE_FIELDS(type, price, sprite);
}

void StepData::Describe(TypeBuilder<StepData>& type)
{
    ENGINE_FIELDS(type, name, backofficeId, stepType, status, customizationData);
}

void BuildingData::Describe(TypeBuilder<BuildingData>& type)
{
    ENGINE_FIELDS(type, name, steps);
}

void BuildingsSettings::Describe(TypeBuilder<BuildingsSettings>& type)
{
    ENGINE_FIELDS(type, building);
}

} // namespace BuildingSettingsSpace
