#pragma once

#include "engine/base/Enum.h"
#include "platform/Service.h"
#include "platform/StoreProduct.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

ENGINE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
ENGINE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
            UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);
/// What the game answers to a delivered purchase: finished now, or left open until it confirms it.
ENGINE_ENUM(PurchaseProcessingResult, Complete, Pending);

/// A product that the game wants the store to sell, under its own id and the id of each store.
struct CatalogueProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    /// By store name, such as "GooglePlay" or "AppleAppStore".
    std::map<std::string, std::string> storeIds;
};

/// What the store tells the game. Every notice comes in a later frame than the call that caused it.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase that the player paid for, or one that was left open in an earlier run.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    /// The dialog has ended, but the payment clears later, maybe much later; the purchase comes through
    /// `ProcessPurchase` when it does.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

/// The part of a store receipt that its signature vouches for.
struct GooglePlayReceipt {
    std::string productID;
    /// The store's order id.
    std::string transactionID;
    std::string packageName;
    std::string purchaseToken;
    std::int64_t purchaseTimeMillis = 0;
};

/// The outcome of the local receipt check.
struct ReceiptCheck {
    /// Empty when the receipt is genuine.
    std::string error;
    std::optional<GooglePlayReceipt> googlePlay;

    bool IsValid() const { return error.empty(); }
};

/// The phone's in-app purchase service: its catalogue, the purchase dialog, receipts and their local check.
class Store : public Service<Store> {
public:
    static std::unique_ptr<Store> MakeDefault();

    /// "GooglePlay" or "AppleAppStore": the store whose ids of the catalogue count.
    virtual std::string StoreName() const = 0;
    /// Whether the player's region lets the game sell anything at all.
    virtual bool PurchasesAllowed() const = 0;

    /// Looks the catalogue up; the listener hears whether it worked, then of every purchase left open before.
    virtual void Initialize(std::vector<CatalogueProduct> catalogue, StoreListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// What the store sells of the catalogue, once it has started.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual std::optional<StoreProduct> WithId(const std::string& id) const = 0;

    /// Opens the store's purchase dialog.
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// Finishes a purchase that was answered `Pending`; until then the store delivers it again at each start.
    virtual void ConfirmPendingPurchase(const StoreProduct& purchase) = 0;
    /// Asks the store to deliver again what was bought without being consumed; calls back whether it could.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;

    /// The local receipt check against the store's key and the game's package name.
    virtual ReceiptCheck Validate(const std::string& receipt, const std::string& packageName) const = 0;
};

} // namespace platform
