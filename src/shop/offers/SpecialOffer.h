#pragma once

#include "shop/iap/CurrencyType.h"
#include "shop/offers/ISpecialOfferProduct.h"
#include "shop/offers/SpecialOfferLocation.h"
#include "ui/windows/PopupCallbackParameters.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OfferSegment;

namespace engine {
class Json;
}

/// A sale that the game server defines: rewards for real money, for coins, or a group of packs bought one by one. It
/// names the one place where it may be shown, the players it is for, a priority, a discount and its look. Reading
/// one that lacks what it needs throws, which stops the list there.
class SpecialOffer {
public:
    virtual ~SpecialOffer() = default;

    /// The kind that "type" names, read whole; none never comes back, but a bad record throws.
    static std::shared_ptr<SpecialOffer> CreateSpecialOfferByJSON(const engine::Json& json);

    virtual std::string GetLocalizedOldPriceText() const { return "old"; }
    virtual std::string GetLocalizedNewPriceText() const { return "new"; }
    virtual std::string GetPercentText() const;
    /// Buys it.
    virtual void Use() = 0;
    virtual bool IsAvailableOnLocation(SpecialOfferLocation location) const;
    virtual void InitByJSON(const engine::Json& json);

    /// It has an end, a limit of days since the first start or a weekly window.
    bool IsTimedOffer() const;
    /// Below 0 when there is nothing to count down.
    int GetSecondsLeft() const;
    void RecalculateExpired() const;
    /// Whether it has expired just now; one that had expired before answers false.
    bool CheckExpiredNow();

    std::string Id;
    ::CurrencyType CurrencyType = ::CurrencyType::RealMoney;
    std::shared_ptr<::RewardsList> RewardsList;
    std::string AssetName;
    SpecialOfferLocation LocationFlags = SpecialOfferLocation::None;
    int Percent = 0;
    int MinLevel = 0;
    int MaxLevel = 0;
    bool OneTimePurchase = false;
    int DaysAfterFirstLaunchMin = 0;
    int DaysAfterFirstLaunchMax = 0;
    int DaysWithoutPurchase = 0;
    int DaysWithoutPurchaseFromLaunch = 0;
    int MinWastedMoney = 0;
    int MaxWastedMoney = 0;
    /// 1 Monday to 7 Sunday; 0 for no weekly window.
    int AutoCycleStart = 0;
    int AutoCycleLast = 0;
    std::string PurchasedOffer;
    int Priority = 0;
    int OfferVersion = 0;
    /// Unix seconds; 0 for none.
    int StartTime = 0;
    int EndTime = 0;
    /// Once over, an offer stays over until the list is read again; the availability test and the countdowns
    /// look at the clock again meanwhile.
    mutable bool Expired = false;

protected:
    bool CheckWastedMoney() const;
    bool CheckDays() const;
    bool CheckPurchasedOffer() const;
    /// The position of today in the weekly window, or none.
    std::optional<int> DayInWindow() const;
};

/// An offer paid in coins, shown once in each version.
class GameSpecialOffer : public SpecialOffer {
public:
    /// Coins, grouped as the wallet shows them ("1 000").
    std::string GetLocalizedOldPriceText() const override;
    std::string GetLocalizedNewPriceText() const override;
    /// Pays and grants, or opens the bank when the coins do not reach.
    void Use() override;
    bool IsAvailableOnLocation(SpecialOfferLocation location) const override;
    void InitByJSON(const engine::Json& json) override;
    /// The bank closed: the offer comes back.
    void OnBankPopupCallback(const PopupCallbackParameters& result);

    int PreviousPrice = 0;
    int Price = 0;
};

/// The store's product of an offer; none for an empty key or one the store does not know.
std::shared_ptr<IAPProduct> StoreOfferProduct(const std::string& key);

/// What selling through the store adds to a kind of offer: its product, the full-price one it stands in for, and
/// their keys. `Base` brings the rewards and the offer's version.
template <class Base>
class StoreProductOf : public Base, public ISpecialOfferProduct {
public:
    std::string GetProductKey() const override { return ProductKey; }
    std::string GetHistoryKey() const override { return ProductKey; }
    std::shared_ptr<::RewardsList> GetRewardList() const override { return this->RewardsList; }
    float GetUSDPrice() const override { return Price; }
    std::string GetMobileStoreKey() const override { return StoreKey; }
    int GetOfferVersion() const override { return this->OfferVersion; }
    std::shared_ptr<IAPProduct> GetIAPProduct() const override { return StoreOfferProduct(ProductKey); }
    std::string GetPreviousProductKey() const override { return PreviousProductKey; }
    std::shared_ptr<IAPProduct> GetPreviousIAPProduct() const { return StoreOfferProduct(PreviousProductKey); }

    std::string ProductKey;
    std::string StoreKey;
    std::string PreviousProductKey;
    float Price = 0;
};

/// An offer sold through the store, standing in for a full-price product.
class StoreSpecialOffer : public StoreProductOf<SpecialOffer> {
public:
    std::string GetLocalizedOldPriceText() const override;
    std::string GetLocalizedNewPriceText() const override;
    void Use() override;
    bool IsAvailableOnLocation(SpecialOfferLocation location) const override;
    void InitByJSON(const engine::Json& json) override;
};

/// A store offer kept for the players of some segments.
class AdvancedStoreSpecialOffer : public StoreSpecialOffer {
public:
    bool IsAvailableOnLocation(SpecialOfferLocation location) const override;
    void InitByJSON(const engine::Json& json) override;
    /// Takes the segments of those ids from the offers controller; unknown ones are left out.
    void LinkSegments(const engine::Json& ids);

    std::vector<std::shared_ptr<OfferSegment>> _segments;
};

class SpecialOfferMiniPack;

/// Packs that are bought one by one; it is on sale while one is left.
class CombinedSpecialOffer : public SpecialOffer {
public:
    std::string GetPercentText() const override { return "!!!"; }
    /// Each pack is bought on its own.
    void Use() override {}
    bool IsAvailableOnLocation(SpecialOfferLocation location) const override;
    void InitByJSON(const engine::Json& json) override;

    /// None where "group" holds a pack of another kind than the store's.
    std::vector<std::shared_ptr<SpecialOfferMiniPack>> miniPacks;
};

/// One pack of a combined offer.
class SpecialOfferMiniPack {
public:
    virtual ~SpecialOfferMiniPack() = default;

    /// Only the store's kind exists; others give none.
    static std::shared_ptr<SpecialOfferMiniPack> CreateSpecialOfferByJSON(const engine::Json& json, int offerVersion);

    virtual bool IsInitialized() const { return true; }
    virtual std::string GetLocalizedOldPriceText() const { return "old"; }
    virtual std::string GetLocalizedNewPriceText() const { return "new"; }
    virtual std::string GetPercentText() const;
    virtual void Use() = 0;
    virtual bool IsSoldOut() const = 0;
    virtual void InitByJSON(const engine::Json& json, int offerVersion);

    ::CurrencyType CurrencyType = ::CurrencyType::RealMoney;
    std::shared_ptr<::RewardsList> RewardsList;
    int Percent = 0;
    int OfferVersion = 0;
};

class StoreSpecialOfferMiniPack : public StoreProductOf<SpecialOfferMiniPack> {
public:
    bool IsInitialized() const override;
    std::string GetLocalizedOldPriceText() const override;
    std::string GetLocalizedNewPriceText() const override;
    void Use() override;
    bool IsSoldOut() const override;
    void InitByJSON(const engine::Json& json, int offerVersion) override;
};
