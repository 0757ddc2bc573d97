/*
 * Builds product records from two sources, a JSON entry or a special offer, and answers for their
 * price and coins. The base class reads what all products share, and the mobile and Facebook
 * classes add their own store keys. Mobile prices come from the store's data once it is there, and
 * from the dollar price until then.
 */
#include "shop/iap/IAPProduct.h"

#include "engine/data/Json.h"
#include "player/rewards/Rewards.h"
#include "shop/offers/SpecialOffersController.h"

#include <fmt/format.h>

using namespace engine;

namespace {

std::string TwoDecimals(double price)
{
    return fmt::format("{:.2f}", price);
}

platform::StoreProductType ReadProductType(const Json& productJSON)
{
    const std::string type = productJSON["productType"].AsString();
    if (type == "nonconsumable")
        return platform::StoreProductType::NonConsumable;
    if (type == "subscription")
        return platform::StoreProductType::Subscription;
    // Any other text counts as consumable.
    return platform::StoreProductType::Consumable;
}

} // namespace

IAPProduct::IAPProduct(const Json& productJSON)
    : Key(productJSON["productKey"].AsString()), HistoryKey(Key), PriceUSD(productJSON["price"].AsFloat())
{
    if (productJSON.Has("rewards"))
        RewardsList = std::make_shared<::RewardsList>(productJSON["rewards"]);
}

// An offer supplies its history key separately, and IAPHistory looks up purchases under that key;
// a JSON product uses Key for both.
IAPProduct::IAPProduct(const ISpecialOfferProduct& offer)
    : Key(offer.GetProductKey()), HistoryKey(offer.GetHistoryKey()), RewardsList(offer.GetRewardList()),
      PriceUSD(offer.GetUSDPrice()), OfferVersion(offer.GetOfferVersion()), IsOfferProduct(true),
      PreviousKey(offer.GetPreviousProductKey())
{
    // GetTotalCoinsValue uses the list without a null test, so an offer without rewards gets an
    // empty one.
    if (!RewardsList)
        RewardsList = std::make_shared<::RewardsList>();
}

std::string IAPProduct::GetPrice() const
{
    return TwoDecimals(PriceUSD);
}

int IAPProduct::GetTotalCoinsValue() const
{
    const auto coins = RewardsList->GetCoinsReward();
    return coins ? coins->GetAmount() : 0;
}

IAPMobileProduct::IAPMobileProduct(const Json& productJSON)
    : IAPProduct(productJSON), GPKey(productJSON["gpProductId"].AsString()),
      IOSKey(productJSON["iosProductId"].AsString()), ProductType(ReadProductType(productJSON))
{
}

// One mobile key serves both stores. IOSKey copies GPKey, so GPKey must stay declared before it.
IAPMobileProduct::IAPMobileProduct(const ISpecialOfferProduct& offer)
    : IAPProduct(offer), GPKey(offer.GetMobileStoreKey()), IOSKey(GPKey)
{
}

std::string IAPMobileProduct::GetPrice() const
{
    // GetCurrency makes the same test, so amount and currency come from the same source.
    return MobileProductData ? TwoDecimals(MobileProductData->localizedPrice) : IAPProduct::GetPrice();
}

std::string IAPMobileProduct::GetCurrency() const
{
    return MobileProductData ? MobileProductData->isoCurrencyCode : IAPProduct::GetCurrency();
}

// A JSON product's own key doubles as its Facebook key, while an offer brings its mobile store
// key.
FBProduct::FBProduct(const Json& productJSON) : IAPProduct(productJSON), FBKey(Key) {}

FBProduct::FBProduct(const ISpecialOfferProduct& offer) : IAPProduct(offer), FBKey(offer.GetMobileStoreKey()) {}
