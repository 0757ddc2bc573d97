/*
 * Keeps the town's building icons in a map keyed by building name and swaps them as states change.
 * OnCreate pairs each icon type with its prefab, AddBuildingIcon has MakeIcon clone the right one
 * under iconsRoot, and RemoveBuildingIcon drops it. The press arrow is separate: one shared object
 * that is attached and detached, not cloned.
 */
#include "town/buildings/icons/UIBuildingIconsContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "town/buildings/Building.h"
#include "town/buildings/icons/UIBuildingArrowIcon.h"

ENGINE_TYPE(UIBuildingIconsContainer, Component);

void UIBuildingIconsContainer::Describe(TypeBuilder<UIBuildingIconsContainer>& type)
{
    ENGINE_REQUIRED(type, buildingStatePrefab, waitingForButtonStatePrefab, iconsRoot, buildingArrowIcon);
}

void UIBuildingIconsContainer::OnCreate()
{
    // Until this has run MakeIcon finds no prefab, so AddBuildingIcon changes nothing.
    _prefabs[BuildingIconType::BuildingState] = buildingStatePrefab;
    _prefabs[BuildingIconType::WaitingForButton] = waitingForButtonStatePrefab;
}

Ref<UIBuildingIconBase> UIBuildingIconsContainer::IconOf(const std::string& buildingName) const
{
    const auto found = _icons.find(buildingName);
    return found != _icons.end() ? found->second : nullptr;
}

Ref<UIBuildingIconBase> UIBuildingIconsContainer::MakeIcon(const std::shared_ptr<Building>& building,
                                                           BuildingIconType type)
{
    const auto prefab = _prefabs.find(type);
    if (prefab == _prefabs.end() || !prefab->second)
        return {};
    const Ref<UIBuildingIconBase> icon = engine::Instantiate(prefab->second, iconsRoot);
    icon->Owner()->SetActive(true);
    // Switched off and on, so that its layout takes the new icon in.
    iconsRoot->SetActive(false);
    iconsRoot->SetActive(true);
    // Taken from the container's own object, not from iconsRoot, under which the icon is placed.
    icon->parentRectTransform = Owner()->GetComponent<engine::RectTransform>();
    icon->AttachToBuilding(building);
    return icon;
}

void UIBuildingIconsContainer::AddBuildingIcon(const std::shared_ptr<Building>& building, BuildingIconType type)
{
    if (!building)
        return;
    const Ref<UIBuildingIconBase> old = IconOf(building->buildingName);
    // An icon of the right type is kept, so repeated calls neither clone nor restart anything.
    if (old && old->GetIconType() == type)
        return;
    const Ref<UIBuildingIconBase> icon = MakeIcon(building, type);
    // Checked before the map is touched: if no icon could be made, the building keeps its old one.
    if (!icon)
        return;
    // The entry is replaced before the old object is destroyed, so IconOf does not hand out an
    // icon that is on its way out. The local reference still reaches the old one.
    _icons[building->buildingName] = icon;
    if (old)
        engine::Destroy(old->Owner());
}

void UIBuildingIconsContainer::RemoveBuildingIcon(const std::shared_ptr<Building>& building)
{
    if (!building)
        return;
    const Ref<UIBuildingIconBase> icon = IconOf(building->buildingName);
    if (!icon)
        return;
    // The key is the name alone, so two buildings with the same name would share one entry.
    _icons.erase(building->buildingName);
    engine::Destroy(icon->Owner());
}

void UIBuildingIconsContainer::ShowPressArrow(const Ref<CustomizeInteract>& interact)
{
    if (buildingArrowIcon)
        buildingArrowIcon->AttachToBuildingInteract(interact);
}

void UIBuildingIconsContainer::HidePressArrow(const Ref<CustomizeInteract>& /*interact*/)
{
    if (buildingArrowIcon)
        buildingArrowIcon->DetachIcon();
}
