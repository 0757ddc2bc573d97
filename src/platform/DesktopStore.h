#pragma once

#include "platform/StandIn.h"
#include "platform/Store.h"

namespace platform {

/// How the desktop store's purchase dialog ends.
ENGINE_ENUM(StoreDialog,
            /// The player pays; the purchase is delivered at once.
            Buy,
            /// The player closes the dialog.
            Cancel,
            /// The bank refuses the payment.
            Decline,
            /// The payment is accepted later: the purchase is delivered `pendingSeconds` after the dialog.
            Pending,
            /// The purchase is delivered twice, as stores sometimes do.
            Twice);

/// The desktop stand-in of the phone's store. It sells what its catalogue (`platform/DesktopStore` in the assets)
/// prices, under the Google Play ids. Its receipts are signed with the key in the data folder's `store.key`, which
/// the local game server also reads. A delivered purchase stays open in `store/open.json` until the game confirms
/// it, and is delivered again at the next start, as a phone's store does.
class DesktopStore : public Store {
public:
    static constexpr char KeyFileName[] = "store.key";
    static constexpr double DialogSeconds = 0.5;

    /// The key that signs receipts, made on first use.
    static std::string Key();
    /// The token that the game server gets: a random part, then the signature of the order.
    static std::string SignedToken(const std::string& orderId, const std::string& productId,
                                   const std::string& packageName, const std::string& nonce);
    /// Whether a token is one that this store made for that order.
    static bool IsGenuineToken(const std::string& orderId, const std::string& productId, const std::string& packageName,
                               const std::string& token);

    std::string StoreName() const override { return "GooglePlay"; }
    bool PurchasesAllowed() const override { return purchasesAllowed; }

    void Initialize(std::vector<CatalogueProduct> catalogue, StoreListener& listener) override;
    bool IsInitialized() const override { return initialized; }
    std::vector<StoreProduct> Products() const override { return products; }
    std::optional<StoreProduct> WithId(const std::string& id) const override;

    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const StoreProduct& purchase) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    ReceiptCheck Validate(const std::string& receipt, const std::string& packageName) const override;

    /// The purchases delivered and not yet confirmed, oldest first.
    std::vector<StoreProduct> OpenPurchases() const;
    /// How many purchases the player has paid for in this data folder.
    int PaidCount() const;

    /// `Fail` makes the start fail; `Cancel` leaves it without an answer.
    Outcome initialization = Outcome::Succeed;
    StoreDialog dialog = StoreDialog::Buy;
    double pendingSeconds = 3;
    bool purchasesAllowed = true;
    /// The package name written into receipts; empty for the game's own.
    std::string packageName;

private:
    std::string Package() const;
    void LoadCatalogue(const std::vector<CatalogueProduct>& catalogue);
    StoreProduct NewPurchase(const StoreProduct& product);
    void Deliver(StoreProduct purchase);
    void Remember(const StoreProduct& purchase);
    void Forget(const std::string& transactionId);

    /// Answers that come after this store was replaced do nothing.
    void Later(std::function<void(DesktopStore&)> answer, double seconds);

    std::shared_ptr<DesktopStore*> self = std::make_shared<DesktopStore*>(this);
    StoreListener* listener = nullptr;
    bool initialized = false;
    std::vector<StoreProduct> products;
};

} // namespace platform
