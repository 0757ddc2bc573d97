#pragma once

#include "core/Pending.h"
#include "town/map/InteractableObject3D.h"

/// The press and hold on a town object that starts its customization, with an arrow on the map that fills while the
/// finger stays down.
class CustomizeInteract : public InteractableObject3D {
public:
    static void Describe(TypeBuilder<CustomizeInteract>& type);

    void OnPress(const engine::PointerEvent& /*eventData*/, float /*pressDuration*/) override { Pending(); }
    void OnBreakPress(const engine::PointerEvent& /*eventData*/) override { Pending(); }
    /// What a long enough press opens.
    virtual void StartCustomize() {}
};
