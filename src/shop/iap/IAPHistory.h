#pragma once

#include "engine/reflect/TypeInfo.h"

class IAPProduct;
class SpecialOffer;

/// What the player has bought, in US dollars, and which offers were shown.
class IAPHistory {
public:
    struct IAPHistoryItem {
        static void Describe(engine::TypeBuilder<IAPHistoryItem>& type);

        std::string ProductKey;
        int PurchaseCount = 0;
        int LastPurchaseUnixTime = 0;
        int OfferVersion = 0;
        std::string sceneName;
    };

    struct IAPHistoryViewedOffer {
        static void Describe(engine::TypeBuilder<IAPHistoryViewedOffer>& type);

        std::string Id;
        int OfferVersion = 0;
    };

    static void Describe(engine::TypeBuilder<IAPHistory>& type);

    IAPHistory();

    /// Records one purchase at its price, under the scene that is open, and saves the game when asked.
    void AddNewPurchase(const std::string& productKey, float moneySpent, int offerVersion, bool save);
    /// Records purchases without money.
    void AddNewPurchase(const std::string& productKey, int count, int lastTime, int offerVersion);
    /// Keeps the highest version shown; the next save carries it.
    void AddOfferView(const std::string& offerId, int offerVersion);
    /// The same for a shown offer; one without an id is not kept.
    void AddOfferView(const SpecialOffer& offer);
    /// Whether the offer was shown in this version or a later one.
    bool IsOfferViewed(const std::string& offerId, int offerVersion);
    bool IsOfferViewed(const SpecialOffer& offer);
    /// Whether an offer's product was bought in its version or a later one.
    bool IsProductPurchased(const IAPProduct* product) const;

    /// Store transactions whose rewards were granted, so that one delivered again is not paid twice.
    void AddGrantedTransaction(const std::string& transactionId);
    bool IsTransactionGranted(const std::string& transactionId) const;

    /// Whether the player has made a purchase of some size.
    bool IsDepositor() const;
    int GetTotalMoneySpentCeil() const;
    int GetDaysFromFirstLaunch() const;
    int GetSecondsFromFirstLaunch() const;
    /// Counted from the first start until the first purchase.
    int GetDaysWithoutPurchase() const;
    const std::vector<IAPHistoryItem>& GetItems() const { return _itemsList; }
    const std::vector<IAPHistoryViewedOffer>& GetViewedOffers() const { return _viewedOffersList; }
    int FirstLaunchUnixTime() const { return _firstLaunchUnixTime; }
    /// Only a time after the epoch is taken.
    void FirstLaunchUnixTime(int time);

    std::vector<IAPHistoryItem> _itemsList;
    std::vector<IAPHistoryViewedOffer> _viewedOffersList;
    int _firstLaunchUnixTime = 0;
    float TotalMoneySpent = 0;
    int LastPurchaseUnixTime = 0;
    int DepositsBeforeLevel = 0;
    int DepositsOnLvl = 0;
    float Gross = 0;
    float LastDepositValue = 0;
    float MaxDepositValue = 0;
    std::vector<std::string> grantedTransactions;
};
