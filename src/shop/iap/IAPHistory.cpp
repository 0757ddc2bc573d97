/*
 * Records purchases, viewed offers and granted store transactions, and answers questions about
 * them. A paid purchase enters through the overload with money, which has the other one update the
 * item and the deposit counters, then brings the money totals up to date. Offers are compared by
 * version, so raising an offer's version makes it count as neither viewed nor bought. Day counts
 * start at the first launch, which is the time of construction until another value replaces it.
 * Only the paid purchase can save the game; other changes wait for a save made elsewhere.
 */
#include "shop/iap/IAPHistory.h"

#include "core/DateTimeUtils.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "game/SceneLoader.h"
#include "player/StorageController.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

using namespace engine;

void IAPHistory::IAPHistoryItem::Describe(engine::TypeBuilder<IAPHistoryItem>& type)
{
    ENGINE_FIELDS(type, ProductKey, PurchaseCount, LastPurchaseUnixTime, OfferVersion, sceneName);
}

void IAPHistory::IAPHistoryViewedOffer::Describe(engine::TypeBuilder<IAPHistoryViewedOffer>& type)
{
    ENGINE_FIELDS(type, Id, OfferVersion);
}

void IAPHistory::Describe(engine::TypeBuilder<IAPHistory>& type)
{
    ENGINE_FIELDS(type, _itemsList, _viewedOffersList, _firstLaunchUnixTime, TotalMoneySpent, LastPurchaseUnixTime,
                  DepositsBeforeLevel, DepositsOnLvl, Gross, LastDepositValue, MaxDepositValue, grantedTransactions);
}

IAPHistory::IAPHistory() : _firstLaunchUnixTime(DateTimeUtils::GetCurrentTime()) {}

void IAPHistory::AddNewPurchase(const std::string& productKey, float moneySpent, int offerVersion, bool save)
{
    // The item must be entered first, because LastPurchaseUnixTime below is the maximum over all
    // items and would otherwise miss this purchase.
    AddNewPurchase(productKey, 1, DateTimeUtils::GetCurrentTime(), offerVersion);
    LastDepositValue = moneySpent;
    TotalMoneySpent += moneySpent;
    MaxDepositValue = std::max(MaxDepositValue, moneySpent);
    if (!_itemsList.empty())
        LastPurchaseUnixTime =
            std::ranges::max(_itemsList, {}, &IAPHistoryItem::LastPurchaseUnixTime).LastPurchaseUnixTime;
    if (save && StorageController::HasInstance())
        StorageController::Instance()->SaveAll();
}

void IAPHistory::AddNewPurchase(const std::string& productKey, int count, int lastTime, int offerVersion)
{
    const std::string scene = SceneLoader::HasInstance() ? SceneLoader::Instance()->CurrentSceneName : "";
    // Product and scene together identify an item, so one product bought in two scenes has two
    // items with separate counts.
    const auto found = std::ranges::find_if(_itemsList, [&](const IAPHistoryItem& item) {
        return item.ProductKey == productKey && item.sceneName == scene;
    });
    if (found != _itemsList.end()) {
        found->PurchaseCount += count;
        found->LastPurchaseUnixTime = std::max(found->LastPurchaseUnixTime, lastTime);
        // Time and version only rise: an item at version 3 stays there when version 2 is recorded.
        found->OfferVersion = std::max(found->OfferVersion, offerVersion);
    } else {
        _itemsList.push_back({productKey, count, lastTime, offerVersion, scene});
    }

    const auto purchases = IapController::HasInstance() ? IapController::Instance() : nullptr;
    if (purchases && purchases->refScene == "match3") {
        if (const auto product = purchases->ProductsStorage().GetItemByProductKey(productKey))
            Gross += product->PriceUSD;
        if (scene == SceneLoader::Level) {
            ++DepositsOnLvl;
            // Returning here keeps the counters apart, so one call raises either DepositsOnLvl or
            // DepositsBeforeLevel.
            return;
        }
    }
    ++DepositsBeforeLevel;
}

void IAPHistory::AddOfferView(const std::string& offerId, int offerVersion)
{
    // Searched from the end, as in IsOfferViewed, so that both work on the same entry if an id
    // occurs twice.
    const auto last = std::ranges::find(_viewedOffersList | std::views::reverse, offerId, &IAPHistoryViewedOffer::Id);
    if (last != (_viewedOffersList | std::views::reverse).end())
        last->OfferVersion = std::max(last->OfferVersion, offerVersion);
    else
        _viewedOffersList.push_back({offerId, offerVersion});
}

void IAPHistory::AddOfferView(const SpecialOffer& offer)
{
    if (!offer.Id.empty())
        AddOfferView(offer.Id, offer.OfferVersion);
}

bool IAPHistory::IsOfferViewed(const SpecialOffer& offer)
{
    return IsOfferViewed(offer.Id, offer.OfferVersion);
}

bool IAPHistory::IsOfferViewed(const std::string& offerId, int offerVersion)
{
    Log("IAPHistory 778 IsOfferViewed {}", offerId);
    // Dropping entries without an id changes the list, which is why this query is not const.
    std::erase_if(_viewedOffersList, [](const IAPHistoryViewedOffer& offer) { return offer.Id.empty(); });
    if (offerId.empty())
        return false;
    const auto last = std::ranges::find(_viewedOffersList | std::views::reverse, offerId, &IAPHistoryViewedOffer::Id);
    // An offer viewed at version 2 counts as viewed for versions 1 and 2, but not for 3.
    return last != (_viewedOffersList | std::views::reverse).end() && last->OfferVersion >= offerVersion;
}

bool IAPHistory::IsProductPurchased(const IAPProduct* product) const
{
    if (!product || _itemsList.empty())
        return false;
    if (_itemsList.front().ProductKey.empty()) {
        Log(" IsProductPurchased _itemsList[0].ProductKey = null");
        return false;
    }
    if (!product->IsOfferProduct)
        return false;
    // Only purchases of this very product tell whether its offer version was bought.
    std::optional<int> bought;
    // Takes the highest version over the product's items from all scenes. The optional keeps "not
    // bought" apart from "bought at version 0". With versions 1 and 3 bought, an offer at version
    // 3 counts as purchased and one at version 4 does not.
    for (const IAPHistoryItem& item : _itemsList)
        if (item.ProductKey == product->HistoryKey)
            bought = std::max(bought.value_or(item.OfferVersion), item.OfferVersion);
    return bought && *bought >= product->OfferVersion;
}

bool IAPHistory::IsDepositor() const
{
    constexpr float SmallestDeposit = 4.99f;
    // The largest single purchase decides, not the sum: two of 2.99 are not enough, one of 4.99
    // is.
    return !_itemsList.empty() && MaxDepositValue >= SmallestDeposit;
}

int IAPHistory::GetTotalMoneySpentCeil() const
{
    // Rounds up, so 4.99 becomes 5.
    return static_cast<int>(std::ceil(TotalMoneySpent));
}

int IAPHistory::GetDaysFromFirstLaunch() const
{
    return GetSecondsFromFirstLaunch() / DateTimeUtils::SECONDS_IN_DAY;
}

int IAPHistory::GetSecondsFromFirstLaunch() const
{
    // A clock set back before the first launch gives 0 instead of a negative time.
    return std::max(DateTimeUtils::GetCurrentTime() - _firstLaunchUnixTime, 0);
}

int IAPHistory::GetDaysWithoutPurchase() const
{
    // LastPurchaseUnixTime is 0 before any purchase, so the first launch is then the start;
    // afterwards the later of the two counts.
    const int since = std::max(LastPurchaseUnixTime, _firstLaunchUnixTime);
    return std::max(DateTimeUtils::GetCurrentTime() - since, 0) / DateTimeUtils::SECONDS_IN_DAY;
}

void IAPHistory::FirstLaunchUnixTime(int time)
{
    if (time > 0)
        _firstLaunchUnixTime = time;
}

void IAPHistory::AddGrantedTransaction(const std::string& transactionId)
{
    // An empty id is neither stored nor found, and a known one is not added twice.
    if (!transactionId.empty() && !IsTransactionGranted(transactionId))
        grantedTransactions.push_back(transactionId);
}

bool IAPHistory::IsTransactionGranted(const std::string& transactionId) const
{
    return !transactionId.empty() && std::ranges::find(grantedTransactions, transactionId) != grantedTransactions.end();
}
