/*
 * Changes the player's currencies and tells listeners about it. Additions and subtractions meet in
 * the three-argument AddCurrency, which updates the progress, saves if wanted and then raises the
 * change with the old and new amounts. Spending methods check the balance first and return false
 * when it is too low. Coins take a detour through AddCoins, which also counts what was spent;
 * UpdatePrevTime reports that count when the date changes and starts it afresh.
 */
#include "game/GameController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "core/DateTimeUtils.h"
#include "player/StorageController.h"
#include "shop/offers/SpecialOffersController.h"
#include "town/map/AnimalAreaController.h"

using namespace engine;
using BackOffice = AppBackofficeAnalyticsController;

namespace {

void RequireSubtrahend(int amount)
{
    if (amount < 0)
        throw Error("stars to substract must be greater or equal than zero");
}

} // namespace

int GameController::GetCurrency(SoftCurrencyType type) const
{
    return GetProgress().GetCurrency(type);
}

int GameController::GetShownCurrency(SoftCurrencyType type) const
{
    const int amount = GetCurrency(type);
    // Coins counted in curLvCoinCount are held back from display: 500 owned with 30 counted shows
    // 470. The result doesn't fall below zero.
    return type == SoftCurrencyType::Coins ? std::max(amount - curLvCoinCount, 0) : amount;
}

bool GameController::HasCurrency(SoftCurrencyType type) const
{
    return GetProgress().HasCurrency(type);
}

bool GameController::IsSpecialCurrency(SoftCurrencyType currency)
{
    // Relies on the enum's order: Hallowen and everything after it is special, so an ordinary
    // currency has to be placed before it.
    return currency >= SoftCurrencyType::Hallowen;
}

void GameController::AddCurrency(int addValue, SoftCurrencyType type, bool ignoreSave)
{
    const int before = GetCurrency(type);
    GetProgress().AddCurrency(addValue, type);
    if (!ignoreSave)
        StorageController::Instance()->SaveAll(false);
    // The new amount is read back from the progress, so listeners get what is really stored.
    InvokeCurrencyChanged(type, {.Old = before, .New = GetCurrency(type)});
}

void GameController::AddCurrency(int currencyToAdd, SoftCurrencyType type)
{
    if (currencyToAdd < 0)
        throw Error("stars to add must be greater or equal than zero");
    // Leaves saving to the caller.
    AddCurrency(currencyToAdd, type, true);
}

void GameController::AddCoins(int addValue, bool ignoreSave)
{
    // A negative amount is spending: -50 adds 50 to the count that UpdatePrevTime reports.
    if (addValue < 0)
        GetProgress().SpendDevToDevCoins(-addValue);
    AddCurrency(addValue, SoftCurrencyType::Coins, ignoreSave);
}

void GameController::AddRewardCurrency(int amount, SoftCurrencyType type)
{
    AddCurrency(amount, type, false);
    BackOffice::ProductMovements(AnalyticsConstants::GetProductByCurrency(type), BackOffice::InTown,
                                 BackOffice::Rewarded, amount, 0, "Location");
}

bool GameController::TryAddRewardFBCoins(int amount)
{
    // Sets the flag and tests its old value in one step, so only the first call pays.
    if (std::exchange(GetProgress().GiveFBGift, true))
        return false;
    AddCoins(amount);
    BackOffice::ProductMovements(AnalyticsConstants::GetProductByCurrency(SoftCurrencyType::Coins),
                                 BackOffice::OnFacebook, BackOffice::Rewarded, amount, 0, "Facebook");
    AnalyticsController::TrackCoinsReceived(amount, TrackCoinsData("bonus", "facebook"));
    return true;
}

bool GameController::TrySpendCoins(int amount)
{
    // A negative amount would turn into a gain two lines below, so it is refused. Zero passes and
    // changes no balance.
    if (amount < 0 || GetCoins() < amount)
        return false;
    AddCoins(-amount);
    AppTrackerController::TrackerCoinSpentRegDayEvents(amount);
    return true;
}

// A negative amount throws, while too low a balance only returns false and leaves everything as it
// was.
bool GameController::TrySubstractCurrency(int starsToSubstract, SoftCurrencyType type, bool ignoreSave)
{
    RequireSubtrahend(starsToSubstract);
    if (!HasCurrencyAmount(starsToSubstract, type))
        return false;
    AddCurrency(-starsToSubstract, type, ignoreSave);
    return true;
}

// Takes from the coins kept by the animal area, not from the player's own currency. An unknown key
// throws.
bool GameController::TrySubstractStarsFromArea(int starsToSubstract, const std::string& key)
{
    RequireSubtrahend(starsToSubstract);
    std::shared_ptr<AnimalAreaData> area;
    if (!animalAreas || !animalAreas->TryGetData(key, area))
        throw Error("AnimalAreaData not found");
    return area->TrySubstractCoins(starsToSubstract);
}

void GameController::SetZeroCurrency(SoftCurrencyType type, bool ignoreSave)
{
    TrySubstractCurrency(GetCurrency(type), type, ignoreSave);
}

void GameController::SetCurrency(int currencyToSet, SoftCurrencyType type)
{
    // Goes by the difference, so listeners hear of it like any other change: from 50 to 30 adds
    // -20. A negative target counts as 0. Nothing is saved here.
    AddCurrency(std::max(currencyToSet, 0) - GetCurrency(type), type, true);
}

void GameController::InvokeCurrencyChanged(SoftCurrencyType type, const IntChange& args)
{
    // Star changes don't reach the listeners, so a display of stars must be refreshed in another
    // way.
    if (type != SoftCurrencyType::Stars)
        OnCurrencyChanged.Raise(type, args);
    else if (!OnCurrencyChanged.IsEmpty())
        Log("GameController star -- don't refresh UI");
}

void GameController::UpdatePrevTime()
{
    ProgressData& progress = GetProgress();
    const int now = DateTimeUtils::GetCurrentTime();
    const DateTime lastCheck = DateTimeUtils::UnixTimeToDateTime(progress.devToDev.lastSaveTime);
    // Compares calendar dates, not elapsed time: a check at 23:50 followed by one at 00:10
    // reports, but two checks on the same date don't, however far apart.
    if (DateTimeUtils::UnixTimeToDateTime(now).Date() > lastCheck.Date()) {
        AnalyticsController::GoldBalance(GetCoins(), now);
        AnalyticsController::GoldSpend(progress.devToDev.coinsSpent, now);
        // Must follow the reports, which still need the spent coins.
        progress.ResetDevToDevStats();
    }
    // Moved on at each call, so the next comparison is with this check and not with the last
    // report.
    progress.devToDev.lastSaveTime = now;
}

void GameController::UpdateTimedOffers()
{
    if (specialOffers)
        specialOffers->UpdateTimedOffers();
}
