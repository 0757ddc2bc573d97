// The icons that float over buildings on the town map while their state needs the player.
#pragma once

#include "town/map/UIMapAttachedElement.h"

class Building;

namespace engine {
class Image;
}

/// Which icon a building shows.
ENGINE_ENUM(BuildingIconType, BuildingState, WaitingForButton);

/// An icon over a building; a tap on it is a tap on the building.
class UIBuildingIconBase : public UIMapAttachedElement {
public:
    static void Describe(TypeBuilder<UIBuildingIconBase>& type);

    virtual BuildingIconType GetIconType() const = 0;

    /// Follows the building's icon attach point.
    void AttachToBuilding(const std::shared_ptr<Building>& building);
    /// The building's answer to a tap: the speed-up popup on the timer, the quest's end after it.
    void OnIconClick();

    std::shared_ptr<Building> Parent() const { return _parent.lock(); }

protected:
    std::weak_ptr<Building> _parent;
};

/// The icon of a building on its timer, with a bar that fills as the time passes.
class UIBuildingIconBuildingState : public UIBuildingIconBase {
public:
    static void Describe(TypeBuilder<UIBuildingIconBuildingState>& type);

    BuildingIconType GetIconType() const override { return BuildingIconType::BuildingState; }
    void UpdateState() override;

    Ref<engine::Image> progressBarImage;
    /// The least the bar shows, so that a timer that just started is seen to run.
    float minValue = 0.05f;
};

/// The icon of a building whose timer has run out and that waits for the player's tap.
class UIBuildingIconWaitingForButtonState : public UIBuildingIconBase {
public:
    static void Describe(TypeBuilder<UIBuildingIconWaitingForButtonState>& type);

    BuildingIconType GetIconType() const override { return BuildingIconType::WaitingForButton; }
};
