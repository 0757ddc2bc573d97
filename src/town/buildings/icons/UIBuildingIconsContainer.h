#pragma once

#include "engine/data/OrderedMap.h"
#include "town/buildings/icons/UIBuildingIconBase.h"

class CustomizeInteract;
class UIBuildingArrowIcon;
class UIBuildingIconBuildingState;
class UIBuildingIconWaitingForButtonState;

/// The town screen's layer of building icons: at most one icon for each building, made and dropped as its state
/// changes, and the single arrow of a held finger.
class UIBuildingIconsContainer : public Component {
public:
    static void Describe(TypeBuilder<UIBuildingIconsContainer>& type);

    void OnCreate() override;

    /// Gives the building an icon of that type, in the place of one of another type.
    void AddBuildingIcon(const std::shared_ptr<Building>& building, BuildingIconType type);
    void RemoveBuildingIcon(const std::shared_ptr<Building>& building);
    /// The building's icon; empty when it has none.
    Ref<UIBuildingIconBase> IconOf(const std::string& buildingName) const;

    void ShowPressArrow(const Ref<CustomizeInteract>& interact);
    /// Hides the arrow, whichever object is given.
    void HidePressArrow(const Ref<CustomizeInteract>& interact);

    Ref<UIBuildingIconBuildingState> buildingStatePrefab;
    Ref<UIBuildingIconWaitingForButtonState> waitingForButtonStatePrefab;
    Ref<SceneObject> iconsRoot;
    Ref<UIBuildingArrowIcon> buildingArrowIcon;

private:
    Ref<UIBuildingIconBase> MakeIcon(const std::shared_ptr<Building>& building, BuildingIconType type);

    engine::OrderedMap<std::string, Ref<UIBuildingIconBase>> _icons;
    engine::OrderedMap<BuildingIconType, Ref<UIBuildingIconBase>> _prefabs;
};
