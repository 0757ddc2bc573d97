#pragma once

#include "core/Basics.h"

class BuildZone;
class BusinessBuildingSkin;

namespace Business {
class BusinessItem;
}

/// A business on the town map: it stands on a zone and shows the skin of its level.
class BusinessBuilding : public Component {
public:
    ENGINE_NESTED_ENUM(State, Disable, Transperent, Visible);

    static void Describe(TypeBuilder<BusinessBuilding>& type);

    /// Hides every skin.
    void Disable();
    /// While it is being placed.
    void SetTransperent();
    void SetVisible();
    /// Shows the skin of the level, or the last one past the list, with its ready marker.
    void UpdateSkin();
    /// Leaves its zone, which is free again, and moves onto the new one.
    void SetBuildZone(Ref<BuildZone> zone);

    void OnCreate() override;

    Ref<BuildZone> buildZone;
    std::shared_ptr<Business::BusinessItem> item;
    State state = State::Disable;
    /// One for each level.
    std::vector<Ref<BusinessBuildingSkin>> buildingSkins;
    /// What moves from zone to zone: its own object.
    Ref<SceneObject> buildingObject;
    /// Where its cloud floats, from the building.
    Vec3 incomeBtnOffset{0};

private:
    void HideSkins();
};
