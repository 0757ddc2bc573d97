#include "town/buildings/BuildingInteractModifier.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(BuildingInteractModifier, Component);

void BuildingInteractModifier::Describe(TypeBuilder<BuildingInteractModifier>& type)
{
    ENGINE_FIELDS(type, objectName);
}
