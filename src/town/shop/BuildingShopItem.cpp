#include "town/shop/BuildingShopItem.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "cutscenes/ActionManager.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "quests/Quest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/UICustomizeBuildingShopWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(BuildingShopItem, ShopItem);

namespace {

constexpr char TrackCategory[] = "buildings";
constexpr char CoinsCategory[] = "shop";
constexpr char MovementSource[] = "Location";

/// The item whose purchase the confirmation window answers. Only its address is kept, to take its subscription back.
BuildingShopItem* listener = nullptr;

} // namespace

void BuildingShopItem::Describe(TypeBuilder<BuildingShopItem>& type)
{
    ENGINE_FIELDS(type, buildingName, skinName);
}

void BuildingShopItem::ShowCutsene()
{
    ActionManager::ReadFromScriptableObject(KelpConstants::PATH_TO_SHOP_CUTSCENE_ACTIONS, cutsceneObjectName,
                                            std::make_shared<Quest>(), true);
    ActionManager::Start();
}

void BuildingShopItem::ShowPopup()
{
    const auto window = ConfirmationWindow();
    if (!window)
        return;
    // The window answers the latest purchase only: a second tap on a price must not have one answer pay twice, and
    // an earlier item whose window never opened (its cutscene missing or its building unknown) must not be paid for
    // by this answer.
    if (listener)
        window->OnChoise.Remove(listener, &BuildingShopItem::OnChoise);
    window->OnChoise.Remove(this, &BuildingShopItem::OnChoise);
    window->OnChoise.Add(this, &BuildingShopItem::OnChoise);
    listener = this;
}

void BuildingShopItem::TrackItem()
{
    AnalyticsController::TrackShop({.itemId = key,
                                    .spentCount = m_Price.value,
                                    .currencyType = m_Price.currencyType,
                                    .categoryId = TrackCategory});
}

void BuildingShopItem::OnChoise(PopupCallbackType type)
{
    ShopItem::OnChoise(type);
    if (const auto window = ConfirmationWindow())
        window->OnChoise.Remove(this, &BuildingShopItem::OnChoise);
    if (listener == this)
        listener = nullptr;
}

void BuildingShopItem::Complete()
{
    if (Pay())
        UnlockSkin();
    else
        TakeBackPreview();
}

std::string BuildingShopItem::LocalizedBoughtText() const
{
    return Language::Get("Buildings.Bought", KelpConstants::LOCALIZATION_SHEET_SHOP);
}

Ref<UICustomizeBuildingShopWindow> BuildingShopItem::ConfirmationWindow()
{
    if (!UIMainController::HasInstance())
        return {};
    return UIMainController::Instance()->GetWindow<UICustomizeBuildingShopWindow>(
        UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP);
}

void BuildingShopItem::TakeBackPreview() const
{
    // The preview has made the look the building's own, and kept what the building had before it for the save: unpaid,
    // the building goes back to that look and state, as on a decline, so that it shows what the save holds.
    const auto locations = GameController::Instance()->Locations();
    const auto building = locations ? locations->GetBuildingByName(buildingName) : nullptr;
    if (!building || building->CurrentSkin() != skinName || !building->SkinOptions.contains(skinName) ||
        building->SkinOptions.at(skinName).Purchased)
        return;
    // Without a kept look the save already holds the one shown.
    if (const auto& before = building->BeforePreview())
        building->RestoreLook(*before);
}

void BuildingShopItem::UnlockSkin() const
{
    const auto locations = GameController::Instance()->Locations();
    const auto building = locations ? locations->GetBuildingByName(buildingName) : nullptr;
    if (!building || !building->SkinOptions.contains(skinName))
        return;
    BuildingSkinOption& option = building->SkinOptions.at(skinName);
    AppBackofficeAnalyticsController::ProductMovements(
        option.BackofficeId, buildingName + "." + skinName, AppBackofficeAnalyticsController::InTown,
        AppBackofficeAnalyticsController::Bought, 1, m_Price.value, "", MovementSource);
    AnalyticsController::TrackCoinsSpent(m_Price.value, TrackCoinsData(key, CoinsCategory));
    option.status = Shop::Status::unlocked;
    option.Purchased = true;
}
