#pragma once

#include "engine/reflect/TypeInfo.h"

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

    /// Whether the player has made a purchase of some size.
    bool IsDepositor() const;
    int GetDaysFromFirstLaunch() const;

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
};
