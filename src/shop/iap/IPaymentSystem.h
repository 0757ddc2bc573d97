#pragma once

#include <memory>

class IAPProduct;
class IapController;
class ISpecialOfferProduct;

namespace engine {
class Json;
}

/// A way to pay: it knows a store, sells the purchase controller's products through it, and hands every purchase that
/// went through back to the controller.
class IPaymentSystem {
public:
    virtual ~IPaymentSystem() = default;

    /// Connects to the store, which later reports readiness through the controller.
    virtual void InitializePaymentSystem(IapController* iapController) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void BuyProduct(const std::shared_ptr<IAPProduct>& product) = 0;
    virtual bool IsRestorePurchasesRequired() const = 0;
    virtual void RestorePurchases() = 0;
    /// This system's kind of product, from an element of the product data.
    virtual std::shared_ptr<IAPProduct> CreateProductByStoreData(const engine::Json& json) = 0;
    virtual std::shared_ptr<IAPProduct>
    CreateProductBySpecialOffer(const ISpecialOfferProduct& specialOfferProduct) = 0;
    virtual int GetPaymentMethodId() const = 0;
};
