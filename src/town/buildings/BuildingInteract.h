#pragma once

#include "town/buildings/BuildingInteractModifier.h"
#include "town/map/InteractableObject3D.h"

/// How a building on the map answers the player's taps and holds.
class BuildingInteract : public InteractableObject3D {
public:
    static void Describe(TypeBuilder<BuildingInteract>& type);

    /// The character scene that a tap starts; optional.
    Ref<BuildingInteractModifier> modifier;
};
