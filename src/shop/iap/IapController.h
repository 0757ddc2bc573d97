#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "server/records/StateRecords.h"
#include "shop/iap/IAPProductsStorage.h"

/// Pays through the phone's store.
class MobileStorePaymentSystem {
public:
    /// Purchases begun on the store's own page; the store here has none.
    void ProcessPromotedPurchases() {}
};

/// Store purchases, and their validation by the game server.
class IapController : public MonoSingleton<IapController> {
public:
    /// The payment system in use when it is the store's; none while purchases are closed.
    std::shared_ptr<::MobileStorePaymentSystem> MobileStorePaymentSystem() const
    {
        Pending();
        return nullptr;
    }
    void ValidateNextStorePurchase() { Pending(); }
    /// Calls back only after a purchase that went through, which the closed store never makes.
    void BuyProductID(const std::string& /*iapProduct*/, Action /*callbackWhenSuc*/) { Pending(); }
    std::vector<std::string> GrantedFacebookPaymentIds() const
    {
        Pending();
        return {};
    }
    void ConsumeFacebookPayments() { Pending(); }
    void ReceiveFacebookPayments(const std::vector<PaymentsData>&) { Pending(); }

    /// Every product that can be bought, by key.
    IAPProductsStorage& ProductsStorage() { return productsStorage; }

    /// Where the player came from to the shop: the scene word and the button word.
    std::string refScene, refButton;

private:
    IAPProductsStorage productsStorage;
};
