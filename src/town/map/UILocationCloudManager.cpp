/*
 * Builds the building clouds from the settings on the first update at which the town's locations
 * exist, then leaves them to the base list. Init loads the settings and clears the flag that holds
 * the building back to one time.
 */
#include "town/map/UILocationCloudManager.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "town/buildings/LocationController.h"
#include "town/map/LocationBuildingsCloudSettings.h"
#include "ui/containers/InstantiateExtension.h"

using LocationCloudList = CloudManager<UILocationCloud>;
ENGINE_TYPE_NAMED(LocationCloudList, Component, "CloudManager<UILocationCloud>");
ENGINE_TYPE(UILocationCloudManager, LocationCloudList);

void UILocationCloudManager::Describe(TypeBuilder<UILocationCloudManager>& type)
{
    ENGINE_FIELDS(type, settings);
}

void UILocationCloudManager::Init()
{
    CloudManager::Init();
    isInit = false;
    settings = ResourceManager::GetLocationBuildingCloudSettings();
}

void UILocationCloudManager::UpdateClouds()
{
    // Tried on each update, because the locations may appear after Init. It comes before the base
    // update so that new clouds are already in the list.
    if (!isInit && GameController::HasInstance() && GameController::Instance()->Locations())
        MakeClouds();
    CloudManager::UpdateClouds();
}

void UILocationCloudManager::MakeClouds()
{
    const LocationController& locations = *GameController::Instance()->Locations();
    if (settings)
        for (const LocationItem& item : settings->items) {
            if (!item.icon)
                continue;
            const Ref<UILocationCloud> cloud = InstantiateExtension::InstantiateClone(cloudTemplate);
            cloud->Icon->SetSprite(item.icon);
            // If no building is found for the key, the cloud is still made, but it stays hidden
            // for as long as it has no building.
            cloud->Init(locations.GetBuildingByName(item.buildingKey), item.offset, item.state);
            clouds.push_back(cloud);
        }
    // Set even without settings, so the list then stays empty until Init runs again.
    isInit = true;
}
