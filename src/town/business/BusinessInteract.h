#pragma once

#include "town/buildings/CustomizeInteract.h"

class BusinessBuilding;

/// A long press on a business building picks it up to move it, except while another business is being placed.
class BusinessInteract : public CustomizeInteract {
public:
    static void Describe(TypeBuilder<BusinessInteract>& type);

    void OnPress(const engine::PointerEvent& eventData, float pressDuration) override;
    void OnBreakPress(const engine::PointerEvent& eventData) override;
    void StartCustomize() override;

    Ref<BusinessBuilding> business;
};
