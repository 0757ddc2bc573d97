#pragma once

#include "platform/Store.h"
#include "shop/iap/DepositDTO.h"
#include "shop/iap/IPaymentSystem.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

enum class ValidationResult;

/// A delivered purchase that waits for the game server's receipt check.
struct IAPPendingItem {
    platform::StoreProduct Product;
    std::string Payload;
    DepositDTO DepositData;
};

/// The local receipt check of the store, for the game's own package.
struct CrossPlatformValidator {
    std::string packageName;

    platform::ReceiptCheck Validate(const std::string& receipt) const;
};

/// Pays through the phone's store. A delivered purchase is checked locally, queued, sent to the game server, and only
/// once the server has accepted it and the purchase controller has granted and saved it is it finished in the store.
/// A purchase that the server could not check stays in the queue and goes again on the next occasion; one that was
/// granted in an earlier run is finished without a second grant.
class MobileStorePaymentSystem : public IPaymentSystem, public platform::StoreListener {
public:
    void InitializePaymentSystem(IapController* iapController) override;
    bool IsInitialized() const override;
    void BuyProduct(const std::shared_ptr<IAPProduct>& product) override;
    bool IsRestorePurchasesRequired() const override { return false; }
    void RestorePurchases() override;
    std::shared_ptr<IAPProduct> CreateProductByStoreData(const engine::Json& json) override;
    std::shared_ptr<IAPProduct> CreateProductBySpecialOffer(const ISpecialOfferProduct& specialOfferProduct) override;

    void OnInitialized() override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& purchase) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const platform::StoreProduct& product) override;

    virtual std::optional<std::string> GetPayload(const std::string& receiptString) const = 0;
    virtual std::string GetPlatformName() const = 0;

    /// Sends the first queued purchase to the server unless one is under way.
    void ValidateNext();
    /// Purchases begun on the store's own page; the store here has none.
    void ProcessPromotedPurchases() {}
    /// Queues a purchase that the store promoted, without the local check.
    void ProcessPromotePurchase(const platform::StoreProduct& storeProduct);

    size_t PendingCount() const { return _pendingItems.size(); }
    bool IsValidatingNow() const { return _isValidatingNow; }

    /// The store's record of the last failed purchase, and why; the bank reads and clears them.
    static inline std::optional<platform::StoreProduct> BuyFailProduct;
    static inline std::string FailReason;

protected:
    bool m_IsGooglePlayStoreSelected = false;
    std::optional<CrossPlatformValidator> validator;
    IapController* _iapController = nullptr;
    std::deque<IAPPendingItem> _pendingItems;
    bool _isValidatingNow = false;
    std::vector<std::string> receivedReceipts;
    /// Tells a late answer of the server whether this system still exists.
    std::shared_ptr<bool> lifetime = std::make_shared<bool>();
    /// Alive while the notice of a failed check shows with this system's callback.
    std::weak_ptr<bool> _checkFailedNotice;

    /// Known once the store has started.
    static inline platform::Store* _mStoreController = nullptr;
    static inline platform::Store* _mStoreExtensionProvider = nullptr;

private:
    void Enqueue(const platform::StoreProduct& purchase, const std::string& payload,
                 const std::optional<platform::GooglePlayReceipt>& googleReceipt);
    void ValidatePendingItem(IAPPendingItem item);
    void OnValidated(IAPPendingItem item, ValidationResult result);
    void ConfirmPurchase(const platform::StoreProduct& storeProduct, bool test);
    void RefusePurchase(const platform::StoreProduct& storeProduct);
    /// Tells the player who waited for the check that the server could not be reached; trying again checks the queue
    /// at once.
    void TellCheckFailed();
    /// Whether the notice of a failed check still shows with this system's callback; from now on it is no longer
    /// this system's to close.
    bool TakeCheckFailedNotice();
    /// Closes the notice of a failed check, if it still shows, once a check has gone through.
    void CloseCheckFailedNotice();
    /// Tells the player who waited for the check that the server refused the purchase, which stays open in the store.
    void TellRefused();
    void CheckQueueAgain();
    void ReportResult(const platform::StoreProduct& storeProduct, int status, const std::string& externalId) const;
    static void CloseWaitWindow();
};

/// The Google Play variant, which the purchase controller uses.
class GoogleSStorePaymentSystem : public MobileStorePaymentSystem {
public:
    std::optional<std::string> GetPayload(const std::string& receiptString) const override;
    std::string GetPlatformName() const override { return "android"; }
    int GetPaymentMethodId() const override { return 9; }
};

/// The App Store variant.
class AppStorePaymentSystem : public MobileStorePaymentSystem {
public:
    std::optional<std::string> GetPayload(const std::string& receiptString) const override;
    std::string GetPlatformName() const override { return "ios"; }
    int GetPaymentMethodId() const override { return 10; }
};
