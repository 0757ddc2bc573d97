#include "town/buildings/CustomizeInteract.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(CustomizeInteract, InteractableObject3D);

void CustomizeInteract::Describe(TypeBuilder<CustomizeInteract>& /*type*/) {}
