/*
 * Sells products through the phone's store and lets a purchase be granted only after the game
 * server has accepted it. The store delivers a purchase to ProcessPurchase, which queues it;
 * ValidateNext sends one queued item at a time to the server, and OnValidated grants it, refuses
 * it or puts it back in the queue. A purchase under check is left pending in the store until
 * ConfirmPurchase has seen its grant saved. The wait window is shared state: whether it is open
 * when an answer arrives tells if the player is waiting for that check. The two subclasses at the
 * end differ in how they read a receipt.
 */
#include "shop/iap/MobileStorePaymentSystem.h"

#include "content/ResourceManager.h"
#include "engine/data/Json.h"
#include "engine/reflect/Codec.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "platform/Device.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/iap/StoreReceipts.h"
#include "shop/iap/TransactionReports.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

using namespace engine;
using platform::PurchaseProcessingResult;
using platform::StoreProduct;

namespace {

using namespace TransactionReports;

// The catalogue is filled with each product's Key as its id, so a store record's `id` finds the
// game's product here, while `storeId` would not serve for the lookup. Null when the key is
// unknown or there is no IapController.
std::shared_ptr<IAPProduct> Stored(const std::string& catalogueId)
{
    return IapController::HasInstance() ? IapController::Instance()->ProductsStorage().GetItemByProductKey(catalogueId)
                                        : nullptr;
}

Ref<UIBaseWindow> WaitWindow()
{
    return UIMainController::HasInstance()
               ? UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_WAIT_BACKGROUND)
               : Ref<UIBaseWindow>();
}

// Doubles as the sign that someone is sitting in front of the running check; OnValidated relies on
// it.
bool IsWaitWindowOpen()
{
    const Ref<UIBaseWindow> wait = WaitWindow();
    return wait && wait->IsWindowVisible();
}

Ref<UILostConnectionPopup> Notice()
{
    return UIMainController::HasInstance()
               ? UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION)
               : Ref<UILostConnectionPopup>();
}

bool DebugMode()
{
    const auto settings = ResourceManager::GetGeneralSettings();
    return settings && settings->DebugMode();
}

std::string NameOf(ValidationResult result)
{
    switch (result) {
    case ValidationResult::SuccessTest: return "SuccessTest";
    case ValidationResult::Promo: return "Promo";
    case ValidationResult::Rewarded: return "Rewarded";
    case ValidationResult::Failed: return "Failed";
    case ValidationResult::KelpServerFailed: return "KelpServerFailed";
    case ValidationResult::GoogleServerFailed: return "GoogleServerFailed";
    case ValidationResult::WWWError: return "WWWError";
    case ValidationResult::Success: return "Success";
    }
    // Reached only by a number outside the named values, which then appears as digits in the
    // failure reason.
    return std::to_string(static_cast<int>(result));
}

} // namespace

platform::ReceiptCheck CrossPlatformValidator::Validate(const std::string& receipt) const
{
    return platform::Store::Current().Validate(receipt, packageName);
}

void MobileStorePaymentSystem::InitializePaymentSystem(IapController* iapController)
{
    // Stored even when the store has already started, so a repeated call still updates the
    // controller.
    _iapController = iapController;
    if (IsInitialized())
        return;
    platform::Store& store = platform::Store::Current();
    // Decides later whether ProcessPurchase checks a receipt on the device first.
    m_IsGooglePlayStoreSelected = store.StoreName() == "GooglePlay";

    std::vector<platform::CatalogueProduct> catalogue;
    if (_iapController)
        for (const auto& product : _iapController->ProductsStorage().GetProducts()) {
            const auto mobile = std::dynamic_pointer_cast<IAPMobileProduct>(product);
            if (!mobile)
                continue;
            // A product needs its id for both stores, even though only one store is running. One
            // that lacks either stays out of the catalogue and, while it has no store record, does
            // not count as initialized.
            if (mobile->IOSKey.empty() || mobile->GPKey.empty()) {
                Log("支付系统初始化：iosKey或gpKey为空,跳过，key={}", mobile->Key);
                continue;
            }
            catalogue.push_back(
                {mobile->Key, mobile->ProductType, {{"AppleAppStore", mobile->IOSKey}, {"GooglePlay", mobile->GPKey}}});
        }
    // Set before the store starts, because from then on it may deliver purchases, and
    // ProcessPurchase leaves out the Google receipt check while there is no validator.
    validator = CrossPlatformValidator{platform::Device::Current().App().packageName};
    store.Initialize(std::move(catalogue), *this);
}

bool MobileStorePaymentSystem::IsInitialized() const
{
    // Both pointers are set only in OnInitialized. After a failed start they are still null, so
    // InitializePaymentSystem can be called again.
    return _mStoreController && _mStoreExtensionProvider;
}

void MobileStorePaymentSystem::OnInitialized()
{
    if (DebugMode())
        Log("OnInitialized: PASS");
    _mStoreController = &platform::Store::Current();
    _mStoreExtensionProvider = _mStoreController;
    // Copies the store's record, with its price, into each product it sells. This must be finished
    // before the controller is told, as IsProductInitialized depends on it. A product that cannot
    // be bought gets no record.
    for (const StoreProduct& record : _mStoreController->Products())
        if (record.availableToPurchase)
            if (const auto mobile = std::dynamic_pointer_cast<IAPMobileProduct>(Stored(record.id)))
                mobile->MobileProductData = record;
    if (_iapController)
        _iapController->OnPaymentSystemInitialized();
}

void MobileStorePaymentSystem::OnInitializeFailed(platform::InitializationFailureReason reason)
{
    Log("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
}

// Starts a purchase and returns; the outcome comes later through ProcessPurchase, OnPurchaseFailed
// or OnPurchaseDeferred. A null product is treated like one that the store does not know: it is
// logged and nothing is opened.
void MobileStorePaymentSystem::BuyProduct(const std::shared_ptr<IAPProduct>& product)
{
    if (!IsInitialized()) {
        Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    try {
        const std::optional<StoreProduct> record = product ? _mStoreController->WithId(product->Key) : std::nullopt;
        if (!record || !record->availableToPurchase) {
            Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
            return;
        }
        // Opened before the store is asked, so that an answer arriving during that call finds the
        // window and can close it.
        if (const Ref<UIBaseWindow> wait = WaitWindow())
            wait->OpenWindow();
        Log("Editor模式下若无法连结服务器将购买失败 Purchasing product asychronously: '{0}'", record->id);
        _mStoreController->InitiatePurchase(record->id);
        // Runs only when InitiatePurchase returned normally; an exception skips it and goes to the
        // handler below.
        Start(*product);
    } catch (const std::exception& error) {
        Log("BuyProductID: FAIL. Exception during purchase. {}", error.what());
        // The wait window must not outlive a purchase that never started.
        CloseWaitWindow();
    }
}

void MobileStorePaymentSystem::OnPurchaseFailed(const StoreProduct& product, platform::PurchaseFailureReason reason)
{
    Log("支付失败");
    CloseWaitWindow();
    // Only the player's own cancelling is reported as Cancelled, every other reason as
    // OtherFailure. No transaction id is passed on.
    ReportResult(product, reason == platform::PurchaseFailureReason::UserCancelled ? Cancelled : OtherFailure, "");
    BuyFailProduct = product;
    FailReason = EnumName(reason);
    Log("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeId, FailReason);
}

void MobileStorePaymentSystem::OnPurchaseDeferred(const StoreProduct& product)
{
    // Nothing is to be waited for now: the purchase is delivered, checked and granted whenever the payment clears.
    Log("OnPurchaseDeferred: Product: '{0}' is paid later", product.storeId);
    CloseWaitWindow();
}

// The return value tells the store what to do: Complete lets it finish the purchase at once,
// Pending keeps it open until ConfirmPendingPurchase. The checks run from local to remote: the
// receipt, a repeat within this run, a grant from an earlier run, the payload, and last the server
// through the queue.
PurchaseProcessingResult MobileStorePaymentSystem::ProcessPurchase(const StoreProduct& purchase)
{
    std::optional<platform::GooglePlayReceipt> googleReceipt;
    if (m_IsGooglePlayStoreSelected && validator) {
        const platform::ReceiptCheck check = validator->Validate(purchase.receipt);
        if (!check.IsValid()) {
            Log("Invalid receipt, not unlocking content. {}", check.error);
            Log("Invalid receipt, WILL CONTINUE IN EDITOR MODE");
            CloseWaitWindow();
            return PurchaseProcessingResult::Complete;
        }
        googleReceipt = check.googlePlay;
    }
    Log("支付成功 purchasedProduct.metadata.localizedTitle = {}", purchase.localizedTitle);

    // The same receipt delivered twice in one run must not be queued twice, or one payment could
    // be granted twice. The first delivery alone settles how the purchase ends, so the repeat just
    // stays pending.
    if (std::ranges::find(receivedReceipts, purchase.receipt) != receivedReceipts.end()) {
        CloseWaitWindow();
        return PurchaseProcessingResult::Pending;
    }
    // This list covers the current run, and the purchase history covers earlier ones. If the game
    // ends after the save but before the store is told, the receipt is new to the list after a
    // restart, yet its transaction is found in the history and nothing is paid again.
    receivedReceipts.push_back(purchase.receipt);

    // Granted and saved in an earlier run, which ended before the store heard of it: only the store is behind.
    if (!purchase.transactionId.empty() && StorageController::HasInstance() &&
        StorageController::Instance()->IAPHistory().IsTransactionGranted(purchase.transactionId)) {
        Log("iap {} was granted before; finishing it in the store", purchase.transactionId);
        CloseWaitWindow();
        return PurchaseProcessingResult::Complete;
    }

    // How a receipt is read depends on the store, so this goes to the subclass; no value means
    // that it could not be parsed.
    const std::optional<std::string> payload = GetPayload(purchase.receipt);
    if (!payload) {
        Log("Purchase invalid. The client tries to deceive or something does wrong");
        CloseWaitWindow();
        return PurchaseProcessingResult::Complete;
    }
    // Queueing may send the check to the server at once, and the answer is handled in OnValidated.
    // The wait window is left open here because that answer closes it.
    Enqueue(purchase, *payload, googleReceipt);
    if (!purchase.transactionId.empty())
        ReportResult(purchase, Delivered, purchase.transactionId);
    return PurchaseProcessingResult::Pending;
}

// Joins the same queue as ProcessPurchase, so the server still decides. It has no Google receipt
// to pass, which leaves the deposit's receipt fields at their defaults.
void MobileStorePaymentSystem::ProcessPromotePurchase(const StoreProduct& storeProduct)
{
    const std::optional<std::string> payload = GetPayload(storeProduct.receipt);
    if (!payload) {
        LogError("Purchase invalid. The client tries to deceive or something does wrong");
        return;
    }
    Enqueue(storeProduct, *payload, std::nullopt);
    if (!storeProduct.transactionId.empty())
        ReportResult(storeProduct, Delivered, storeProduct.transactionId);
}

void MobileStorePaymentSystem::Enqueue(const StoreProduct& purchase, const std::string& payload,
                                       const std::optional<platform::GooglePlayReceipt>& googleReceipt)
{
    const auto product = Stored(purchase.id);
    DepositDTO deposit;
    // The deposit is filled at the time of queueing and goes along unchanged when the check is
    // repeated, so the level is the one at delivery. It is 0 without a game, as the gold is for an
    // unknown product.
    deposit.level = GameController::HasInstance() ? GameController::Instance()->GetMatch3Level() : 0;
    deposit.platform = GetPlatformName();
    deposit.gold = product ? product->GetTotalCoinsValue() : 0;
    deposit.iso = purchase.isoCurrencyCode;
    deposit.amount = static_cast<float>(purchase.localizedPrice);
    if (googleReceipt) {
        deposit.receipt.productId = googleReceipt->productID;
        deposit.receipt.orderId = googleReceipt->transactionID;
        deposit.receipt.purchaseToken = googleReceipt->purchaseToken;
        deposit.receipt.packageName = googleReceipt->packageName;
    }
    _pendingItems.push_back({purchase, payload, deposit});
    // Starts the check only if none is running; otherwise the item waits its turn.
    ValidateNext();
}

// Keeps to one check at a time. The item leaves the queue before it is sent, so the queue holds
// only purchases that still wait, and one that has to be repeated must be put back by OnValidated.
void MobileStorePaymentSystem::ValidateNext()
{
    if (_isValidatingNow || _pendingItems.empty())
        return;
    IAPPendingItem item = std::move(_pendingItems.front());
    _pendingItems.pop_front();
    ValidatePendingItem(std::move(item));
}

void MobileStorePaymentSystem::ValidatePendingItem(IAPPendingItem item)
{
    // Set before the request goes out, so that even an answer given during the call would find it
    // set and clear it afterwards in the right order.
    _isValidatingNow = true;
    const Json deposit = ToJson(item.DepositData);
    const std::string storeId = item.Product.storeId;
    // The server's answer may come after this payment system has gone, at the end of the run.
    GameServer::Instance().ValidatePurchase(
        deposit, [this, alive = std::weak_ptr<bool>(lifetime), item](ValidationResult result) mutable {
            if (!alive.expired())
                OnValidated(std::move(item), result);
        });
    Log("BuyFailProduct = {0}, FailReason = {1}", storeId, FailReason);
}

void MobileStorePaymentSystem::OnValidated(IAPPendingItem item, ValidationResult result)
{
    // Cleared first, since ValidateNext and CheckQueueAgain do nothing while it is set.
    _isValidatingNow = false;
    // Only a check that the player sits waiting for ends with a word to them; later checks of the queue go on unseen.
    const bool watched = IsWaitWindowOpen();
    // Must follow the reading of `watched`; closed earlier, the window would make every check look
    // unwatched.
    CloseWaitWindow();
    switch (result) {
    case ValidationResult::Success:
    case ValidationResult::SuccessTest:
        CloseCheckFailedNotice();
        ConfirmPurchase(item.Product, result == ValidationResult::SuccessTest);
        // An accepted purchase moves the queue on, so several waiting ones are worked off in a
        // row.
        ValidateNext();
        return;
    // The server's final no: the item is not queued again. In the condition below
    // TakeCheckFailedNotice stands on the left so that it always runs and drops the mark, even
    // when `watched` alone would be enough.
    case ValidationResult::Failed:
        BuyFailProduct = item.Product;
        FailReason = "Validation_" + NameOf(result);
        Log("BuyFailProduct = {0}, FailReason = {1}", item.Product.storeId, FailReason);
        RefusePurchase(item.Product);
        // A player who was asked to try again is told of the refusal in its place: nothing is left to try.
        if (TakeCheckFailedNotice() || watched)
            TellRefused();
        return;
    case ValidationResult::KelpServerFailed:
    case ValidationResult::GoogleServerFailed:
    case ValidationResult::WWWError:
        BuyFailProduct = item.Product;
        FailReason = "Validation_" + NameOf(result);
        Log("BuyFailProduct = {0}, FailReason = {1}", item.Product.storeId, FailReason);
        // Goes to the back, so others get their turn: with B and C waiting, a failed A leaves B,
        // C, A. The next check is not started here, as an unreachable server would otherwise be
        // asked over and over without pause. The item is moved away, so its fields have to be used
        // before this line.
        _pendingItems.push_back(std::move(item));
        if (watched)
            TellCheckFailed();
        return;
    case ValidationResult::Promo:
    case ValidationResult::Rewarded: return;
    }
}

void MobileStorePaymentSystem::TellCheckFailed()
{
    const Ref<UILostConnectionPopup> notice = Notice();
    if (!notice)
        return;
    // Closed, the notice leaves the paid purchase queued for the next state check. The mark lives as long as the
    // notice holds this callback, so a notice closed or opened anew by someone else is never closed from here.
    const auto mark = std::make_shared<bool>();
    // Kept as a weak pointer, while the popup's callback owns the mark. Once the popup lets go of
    // that callback, the pointer expires by itself and TakeCheckFailedNotice knows that the notice
    // is no longer ours.
    _checkFailedNotice = mark;
    notice->OpenPopupCheckConnection(
        [this, alive = std::weak_ptr<bool>(lifetime), mark](PopupCallbackParameters answer) {
            // `alive` is tested before anything of this object is touched, because the popup may
            // answer after the payment system is gone.
            if (!alive.expired() && answer.CallbackType == PopupCallbackType::Accepted)
                CheckQueueAgain();
        });
}

// Answers true at most once for each notice, since asking also forgets the mark.
bool MobileStorePaymentSystem::TakeCheckFailedNotice()
{
    if (_checkFailedNotice.expired())
        return false;
    _checkFailedNotice.reset();
    const Ref<UILostConnectionPopup> notice = Notice();
    // True also promises that the window exists, which CloseCheckFailedNotice relies on when it
    // uses Notice() without a test.
    return notice && notice->IsWindowVisible();
}

void MobileStorePaymentSystem::CloseCheckFailedNotice()
{
    // A check that went through leaves nothing to try again.
    if (TakeCheckFailedNotice())
        Notice()->CloseWindow();
}

void MobileStorePaymentSystem::TellRefused()
{
    // Uses the same popup as the offer to try again, so the refusal takes that offer's place.
    if (const Ref<UILostConnectionPopup> notice = Notice())
        notice->OpenPopupSomethingWentWrong({});
}

void MobileStorePaymentSystem::CheckQueueAgain()
{
    // The wait window opens only for a check that starts, since only its answer closes it again.
    if (_isValidatingNow || _pendingItems.empty())
        return;
    // The open window also makes OnValidated count this check as watched, so the player is told if
    // it fails again.
    if (const Ref<UIBaseWindow> wait = WaitWindow())
        wait->OpenWindow();
    ValidateNext();
}

// Called once the server has accepted the purchase. Reports it, has the controller grant and save
// it, and finishes it in the store only if that save was written.
void MobileStorePaymentSystem::ConfirmPurchase(const StoreProduct& storeProduct, bool test)
{
    const auto product = Stored(storeProduct.id);
    // Without a product there is nothing to grant, so the store is not told to finish the purchase
    // either.
    if (!product) {
        Log("There is no product in productStorage: {}", storeProduct.storeId);
        return;
    }
    _iapController->Internal().GetInternalId(product->Key);
    const auto settings = ResourceManager::GetGeneralSettings();
    // A test purchase is left out of the reports only in a production build: with `test` true and
    // IsProductionBuild() true, all three conditions are false. If the settings are missing, it is
    // reported.
    if (!test || !settings || !settings->IsProductionBuild())
        ReportResult(storeProduct, Confirmed, storeProduct.transactionId);

    MetaData metaData;
    metaData.localizedPrice = Json(storeProduct.localizedPrice).Dump();
    metaData.currencyCode = storeProduct.isoCurrencyCode;
    // Kept with the grant in the save, so that a purchase delivered again after a restart is not paid twice.
    metaData.externalTxnId = storeProduct.transactionId;
    // Marked before the controller runs, because it hands the product on to the purchase tracking.
    if (test)
        product->validationResult = ValidationResult::SuccessTest;

    // The store hears of it only once the grant is saved: a purchase left open is delivered again at the next start.
    if (_iapController->OnProductPurchased(product, metaData, storeProduct))
        _mStoreController->ConfirmPendingPurchase(storeProduct);
    else
        Log("iap {} granted but not saved yet; it stays open in the store", storeProduct.transactionId);
}

void MobileStorePaymentSystem::RefusePurchase(const StoreProduct& storeProduct)
{
    ReportResult(storeProduct, Refused, storeProduct.transactionId);
}

void MobileStorePaymentSystem::ReportResult(const StoreProduct& storeProduct, int status,
                                            const std::string& externalId) const
{
    // The raw pointer is lent for this call only; the temporary shared pointer from Stored keeps
    // the product alive until Result returns. It is null for a product that is no longer known.
    Result(Stored(storeProduct.id).get(), status, externalId);
}

void MobileStorePaymentSystem::RestorePurchases()
{
    if (!IsInitialized()) {
        Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Restoring is carried out only for the App Store; elsewhere the call ends here, before the
    // wait window opens.
    if (_mStoreController->StoreName() != "AppleAppStore") {
        Log("RestorePurchases FAIL. Not supported on this platform. Current = {}", _mStoreController->StoreName());
        return;
    }
    if (const Ref<UIBaseWindow> wait = WaitWindow())
        wait->OpenWindow();
    Log("RestorePurchases started ...");
    // The callback captures nothing and so may run after this object has gone. It only learns
    // whether the restore went through, not which purchases there were.
    _mStoreExtensionProvider->RestoreTransactions([](bool success) {
        CloseWaitWindow();
        Log("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", success);
    });
}

std::shared_ptr<IAPProduct> MobileStorePaymentSystem::CreateProductByStoreData(const Json& json)
{
    // Must be an IAPMobileProduct: the catalogue and OnInitialized skip products of any other
    // class.
    return std::make_shared<IAPMobileProduct>(json);
}

std::shared_ptr<IAPProduct> MobileStorePaymentSystem::CreateProductBySpecialOffer(const ISpecialOfferProduct& offer)
{
    return std::make_shared<IAPMobileProduct>(offer);
}

void MobileStorePaymentSystem::CloseWaitWindow()
{
    // Does nothing when the window is missing or already closed, so every path that ends a
    // purchase may call it, even twice.
    if (const Ref<UIBaseWindow> wait = WaitWindow(); wait && wait->IsWindowVisible())
        wait->CloseWindow();
}

// Turns a parsing exception into an empty result, so that a damaged receipt ends in the caller's
// own handling instead of an exception thrown into the store's callback.
std::optional<std::string> GoogleSStorePaymentSystem::GetPayload(const std::string& receiptString) const
{
    try {
        return GoogleReceipt(receiptString).Payload;
    } catch (const std::exception& error) {
        Log("TrackIOSPurchase parse receipt error: {}", error.what());
        return std::nullopt;
    }
}

// Same contract as the Google version, with the App Store's receipt format.
std::optional<std::string> AppStorePaymentSystem::GetPayload(const std::string& receiptString) const
{
    try {
        return AppStoreReceipt(receiptString).Payload;
    } catch (const std::exception& error) {
        Log("TrackIOSPurchase parse receipt error: {}", error.what());
        return std::nullopt;
    }
}
