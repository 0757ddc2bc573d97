/*
 * Carries a town business through unlocking, buying, building, upgrading and removal, and reports
 * these steps to analytics. Unlock makes the item Available, Build takes payment unless IsBought
 * already holds and moves it to Built, and Remove returns it to AvailableFree, so that building it
 * again costs nothing. The current upgrade is chosen by level and is advanced by playing a level
 * or by paying. Callbacks handed to that upgrade hold the item weakly.
 */
#include "town/business/BusinessItem.h"

#include "analytics/AnalyticsConstants.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "content/AssetBundlesLoader.h"
#include "core/KelpConstants.h"
#include "game/GameController.h"
#include "town/business/BuildManager.h"
#include "town/business/BusinessBuilding.h"
#include "town/upgrades/UpgradableItemWithConditions.h"

namespace Business {

namespace {

constexpr char FoodCartName[] = "HotDogBus";
constexpr int FoodCartProductId = 15;
constexpr char FoodCartProductName[] = "FoodCart";
/// Where a business is bought and pays out.
constexpr char TownSource[] = "Location";
constexpr int IncomeSourceType = 10;

} // namespace

void BusinessItem::SetActiveCloud(bool value)
{
    m_activeCloud = value;
    // Refreshing the skin makes the building ask Ready() again for its marker.
    if (businessBuilding)
        businessBuilding->UpdateSkin();
}

void BusinessItem::Action()
{
    ReportUse();
}

void BusinessItem::CloudAction()
{
    ReportUse();
}

void BusinessItem::ReportUse()
{
    AppTrackerController::TrackUseBusiness(*this);
}

// One payout goes into two reports: the back office gets the currency as a product with its
// amount, and the coin tracking gets the amount with its kind.
void BusinessItem::ReportIncome(SoftCurrencyType currency, int amount, const std::string& kind)
{
    AppBackofficeAnalyticsController::ProductMovements(AnalyticsConstants::GetProductByCurrency(currency),
                                                       IncomeSourceType, AppBackofficeAnalyticsController::Rewarded,
                                                       amount, 0, TownSource);
    AnalyticsController::TrackCoinsReceived(amount, TrackCoinsData(kind, "business"));
}

void BusinessItem::Report(const std::string& actionId,
                          std::optional<std::pair<SoftCurrencyType, int>> currencySpent) const
{
    TrackBusinessData data{name, actionId, level, {}};
    if (currencySpent)
        data.currencySpent[static_cast<int>(currencySpent->first)] = currencySpent->second;
    AnalyticsController::TrackBusiness(data);
}

void BusinessItem::LoadBuildingTemplate()
{
    buildingTemplate = AssetBundlesLoader::GetResourceAsset<SceneObject>(
        KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, KelpConstants::PATH_TO_BUSINESS_PREFABS, name, "mould");
}

bool BusinessItem::IsBought() const
{
    return state == State::AvailableFree || state == State::Built || state == State::Gift;
}

bool BusinessItem::Build()
{
    // A free, gifted or already built business is placed without payment and reports only
    // "activate", while a purchase reports "buy" and then "activate".
    if (IsBought()) {
        state = State::Built;
        OnBuildAction();
        if (AnalyticsController::HasInstance())
            Report("activate");
        return true;
    }
    // Payment comes before any change, so a refused one leaves the state as it was and runs no
    // build action.
    if (!GameController::Instance()->TrySubstractCurrency(price, currencyType, true))
        return false;
    state = State::Built;
    OnBuildAction();
    if (AnalyticsController::HasInstance()) {
        Report("buy", std::pair(currencyType, price));
        Report("activate");
    }
    if (name == FoodCartName)
        AppBackofficeAnalyticsController::ProductMovements(
            {FoodCartProductId, FoodCartProductName}, AppBackofficeAnalyticsController::InTown,
            AppBackofficeAnalyticsController::Bought, 1, price, TownSource);
    AnalyticsController::TrackCoinsSpent(price, TrackCoinsData(AnalyticsConstants::GetBusinessName(name), "business"));
    return true;
}

void BusinessItem::Remove()
{
    buildZoneID = -1;
    state = State::AvailableFree;
    // The report goes out before the object is destroyed. An item with no building on the map is
    // reset without a report.
    if (businessBuilding && businessBuilding->Owner()) {
        Report("remove");
        engine::Destroy(businessBuilding->Owner());
    }
}

void BusinessItem::Upgrade()
{
    // Levels count from 0: with maxLvl 3 the last level is 2, and an upgrade from there does
    // nothing.
    if (level >= maxLvl - 1)
        return;
    onUpgrade.Raise();
    Report("upgrade");
}

void BusinessItem::Unlock()
{
    state = State::Available;
    Report("available");
}

Asset<UpgradableItemWithConditions> BusinessItem::GetCurrentUpgradeItem() const
{
    // With two entries in the list, levels 0 and 1 have an upgrade and level 2 has none, so
    // callers must check for null.
    if (level >= 0 && level < static_cast<int>(upgrades.size()))
        return upgrades[level];
    return nullptr;
}

void BusinessItem::IncreaseProgressByPlay()
{
    // The callback is stored in the item itself, so a strong reference would form a cycle and keep
    // the item alive. weak_from_this needs the item to be owned by a shared_ptr; otherwise the
    // lock fails and the callback does nothing.
    onPlay = [weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self)
            return;
        if (const auto& manager = GameController::Instance()->BuildManager())
            manager->currentBusinessItem = self;
        self->onPlay = nullptr;
    };
    // A copy, since the callback clears `onPlay` while it runs.
    if (const auto upgrade = GetCurrentUpgradeItem()) {
        const auto callback = onPlay;
        upgrade->upgrade.PlayLevel(callback);
    }
}

void BusinessItem::IncreaseProgressByBuy(const Price& upgradePrice)
{
    // Without an upgrade at this level nothing is bought and onBuyProgress is not raised. The weak
    // reference lets the item go away before the purchase answers.
    if (const auto upgrade = GetCurrentUpgradeItem())
        upgrade->upgrade.TryIncreaseProgressByBuy(upgradePrice, [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->onBuyProgress.Raise();
        });
}

} // namespace Business
