// The business screens with sample businesses. In ordinary play no business exists: only the developers' soft reset
// makes a build manager, and nothing fills it, so these pictures fill it from the business settings.
#include "content/AssetBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/Stage.h"
#include "gametool/gallery/WindowSamples.h"
#include "town/business/BuildManager.h"
#include "town/business/BuildZone.h"
#include "town/business/BusinessBuilding.h"
#include "town/business/BusinessSettings.h"
#include "town/business/TimedBusinessItems.h"
#include "town/business/UIAskForMoveBusinessPopup.h"
#include "town/business/UIBuildPanel.h"
#include "town/map/CameraController.h"
#include "town/upgrades/UpgradableItemWithConditions.h"

namespace gametool {
namespace {

using Business::BusinessItem;
using State = BusinessItem::State;

constexpr int SecondsSinceUse = 240;

/// The three businesses of the settings: the food cart built and on its way up, the carousel for sale and the gift
/// shop still locked.
std::shared_ptr<Business::BuildManager> StageBusinesses()
{
    StageWindows();
    const Ref<GameController> game = GameController::Instance();
    if (!game->BuildManager())
        game->SoftReset();
    StageTownScreen();
    const auto manager = game->BuildManager();
    manager->items.clear();
    AssetBundlesLoader::GetBusinessPackSettingsAsset("", "BusinessSettings")->SetBusinessItems(manager->items);
    const auto cart = std::static_pointer_cast<Business::TimedBusinessItem>(manager->items.at(0));
    cart->state = State::Built;
    cart->startTime = DateTimeUtils::GetCurrentTime() - SecondsSinceUse;
    cart->GetCurrentUpgradeItem()->upgrade.currentProgress = 1;
    manager->items.at(1)->state = State::Available;
    return manager;
}

Ref<BuildZone> MakeZone(int id, Vec3 position)
{
    const Ref<SceneObject> zone = Instantiate(RequireTemplate("town/business/BuildZone"));
    zone->SetWorldPosition(position);
    const Ref<BuildZone> place = zone->GetComponent<BuildZone>();
    place->id = id;
    return place;
}

Ref<BusinessBuilding> PlaceCart(const std::shared_ptr<BusinessItem>& cart, Ref<BuildZone> zone)
{
    const Ref<BusinessBuilding> building = Instantiate(cart->buildingTemplate)->GetComponent<BusinessBuilding>();
    building->item = cart;
    cart->businessBuilding = building;
    building->SetBuildZone(zone);
    building->SetVisible();
    return building;
}

void ShowStore()
{
    StageBusinesses();
    Instantiate(RequireTemplate("town/business/BusinessStore"), StageWindows()->windowsRoot);
    Wait(1);
}

/// The cart on its zone, ready, with its cloud over it.
void ShowCloud()
{
    const auto manager = StageBusinesses();
    if (!CameraController::HasInstance())
        StageCamera()->Owner()->AddComponent<CameraController>();
    const auto cart = manager->items.at(0);
    std::static_pointer_cast<Business::TimedBusinessItem>(cart)->startTime = 0;
    Step();
    PlaceCart(cart, MakeZone(1, {0, -3, 0}));
    Wait(1);
}

/// Placing the cart: the free zones of its size show, and the bar steps through them.
void ShowPlacing()
{
    const auto manager = StageBusinesses();
    const Ref<BuildZone> first = MakeZone(1, {-2.5f, -1, 0});
    MakeZone(2, {2.5f, -1, 0});
    MakeZone(3, {0, -5, 0});
    Step();
    manager->buildMode = true;
    manager->businessBuilding = PlaceCart(manager->items.at(0), first);
    for (const auto& zone : manager->zones)
        if (zone->empty)
            zone->SetGreen();
    manager->businessBuilding->SetTransperent();
    StageWindows()->GetWindow<UIBuildPanel>("BuildWindow")->OpenWindow();
    Wait(1);
}

const Registered<GalleryEntry> entries{
    {"town/BusinessStore", ShowStore},
    {"town/BusinessCloud", ShowCloud},
    {"windows/BuildWindow", ShowPlacing},
    WindowSample<UIAskForMoveBusinessPopup>("AskForMoveBusinessPopup", [](auto& popup) { popup.OpenPopup(); }),
};

} // namespace
} // namespace gametool
