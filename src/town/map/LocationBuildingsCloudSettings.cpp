/*
 * Registers the cloud settings resource and exposes its item list to the engine's reflection.
 */
#include "town/map/LocationBuildingsCloudSettings.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(LocationBuildingsCloudSettings, engine::Resource);

void LocationBuildingsCloudSettings::Describe(TypeBuilder<LocationBuildingsCloudSettings>& type)
{
    ENGINE_FIELDS(type, items);
}
