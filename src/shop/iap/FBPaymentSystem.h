#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "engine/base/Enum.h"
#include "shop/iap/IPaymentSystem.h"

#include <map>
#include <string>
#include <vector>

struct PaymentsData;
class ProductItem;

namespace platform {
struct FacebookResult;
}

ENGINE_ENUM(FBPaymentStatus, NotConsumed, ConsumedOnClient, WaitingForServer, ConsumedOnServer);

/// One payment of the Facebook canvas, and how far the server has heard of it.
struct FBPayment {
    explicit FBPayment(std::string id) : Id(std::move(id)) {}

    std::string Id;
    FBPaymentStatus Status = FBPaymentStatus::NotConsumed;
};

/// Pays in Facebook's canvas payment dialog. The game server reports completed payments in its state checks; each is
/// handled once, granted and saved, and the server is told which ones the game has consumed.
class FBPaymentSystem : public IPaymentSystem {
public:
    void InitializePaymentSystem(IapController* iapController) override;
    bool IsInitialized() const override { return _iapController != nullptr; }
    void BuyProduct(const std::shared_ptr<IAPProduct>& product) override;
    bool IsRestorePurchasesRequired() const override { return false; }
    void RestorePurchases() override {}
    std::shared_ptr<IAPProduct> CreateProductByStoreData(const engine::Json& json) override;
    std::shared_ptr<IAPProduct> CreateProductBySpecialOffer(const ISpecialOfferProduct& specialOfferProduct) override;
    int GetPaymentMethodId() const override { return 1; }

    /// False for a payment that is known already.
    bool AddPayment(const std::string& id);
    /// Those that the server has not confirmed; each is then waiting for it.
    std::vector<std::string> GetConsumedOnClientPaymentIds();
    void OnPaymentsConsumedOnServer();
    void CheckPaymentsOnServer(const std::vector<PaymentsData>& payments);
    /// The same payments as the server's JSON array.
    void CheckPaymentsOnServer(const engine::Json& payments);
    /// The last piece of a product page's address, without ".html".
    static std::string GetProductIdFromUrl(const std::string& url);
    /// Nothing happens here: a payment reaches the game through the server's state check.
    void OnProductPurchased(const std::shared_ptr<IAPProduct>& product, const std::string& paymentId, bool testing);

    const std::map<std::string, FBPayment>& Payments() const { return _payments; }

private:
    void OnPaymentResult(const std::shared_ptr<IAPProduct>& product, const platform::FacebookResult& result);
    /// Grants a new completed payment's products, once across runs.
    void Receive(const std::string& paymentId, const std::string& productUrl, int quantity, bool test);

    IapController* _iapController = nullptr;
    std::map<std::string, FBPayment> _payments;
};

/// The canvas purchase of a local product record.
struct FbPayments {
    static void BuyProduct(const ProductItem& data);
};

/// The store kit's manager object of the Apple stores, which has nothing to do here.
class TesselStoreKitMgr : public engine::Component {
public:
    /// Made on first use, and kept across scenes.
    static Ref<TesselStoreKitMgr> Instance();

private:
    static inline Ref<TesselStoreKitMgr> instance;
};
