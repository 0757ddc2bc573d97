#pragma once

#include "town/buildings/Building.h"

/// The variants of one look: while the building is built on a timer, while it waits for the player's tap, and
/// otherwise.
class BuildingSkinGameObject : public Component {
public:
    static void Describe(TypeBuilder<BuildingSkinGameObject>& type);

    /// Shows the variant of that state and hides the others.
    void UpdateByState(Building::State state) const;

    Ref<SceneObject> goBuildingState;
    Ref<SceneObject> goWaitingForButtonState;
    Ref<SceneObject> goBuildState;
};
