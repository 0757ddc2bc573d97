#include "town/buildings/BuildingInteract.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(BuildingInteract, InteractableObject3D);

void BuildingInteract::Describe(TypeBuilder<BuildingInteract>& type)
{
    ENGINE_FIELDS(type, modifier);
}
