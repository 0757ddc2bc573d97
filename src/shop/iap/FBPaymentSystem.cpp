/*
 * Runs Facebook canvas purchases in two separate halves. BuyProduct opens the dialog, whose result
 * is reported and followed by a server check, but grants nothing. The rewards come when the
 * server's payment list reaches CheckPaymentsOnServer: each new completed payment is entered in
 * _payments, and its items are matched to products and granted unless the saved history holds the
 * transaction. The statuses in _payments then tell which payments the server still has to confirm.
 * FbPayments is a path of its own, which grants straight from the dialog's answer.
 */
#include "shop/iap/FBPaymentSystem.h"

#include "content/ResourceManager.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "game/settings/GeneralSettings.h"
#include "platform/Facebook.h"
#include "player/StorageController.h"
#include "player/rewards/RewardsList.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/legacy/Server.h"
#include "server/records/StateRecords.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IAPProductsStorage.h"
#include "shop/iap/IapController.h"
#include "shop/iap/ProductItem.h"
#include "shop/iap/TransactionReports.h"

ENGINE_TYPE(TesselStoreKitMgr, engine::Component);

using namespace engine;

namespace {

constexpr char PurchaseAction[] = "purchaseitem";
constexpr float CheckAfterPaymentSeconds = 3;

bool DebugMode()
{
    // Without general settings the answer is false, so payment details stay out of the log.
    const auto settings = ResourceManager::GetGeneralSettings();
    return settings && settings->DebugMode();
}

} // namespace

void FBPaymentSystem::InitializePaymentSystem(IapController* iapController)
{
    // The pointer is set before the controller is told, because IsInitialized tests it and must
    // already be true during that call.
    _iapController = iapController;
    if (_iapController)
        _iapController->OnPaymentSystemInitialized();
}

void FBPaymentSystem::BuyProduct(const std::shared_ptr<IAPProduct>& product)
{
    // Only an FBProduct has the FBKey that names its page. For any other product, neither the
    // dialog nor a report is started.
    const auto facebook = std::dynamic_pointer_cast<FBProduct>(product);
    if (!facebook)
        return;
    const std::string url = ConstantsNetwork::GetBaseURL() + "fb/" + facebook->FBKey + ".html";
    // The captured shared pointer keeps the product alive until the dialog answers; the payment
    // system itself must still exist by then.
    platform::Facebook::Current().Pay(url, PurchaseAction, 1, [this, product](const platform::FacebookResult& result) {
        OnPaymentResult(product, result);
    });
    TransactionReports::Start(*product);
}

void FBPaymentSystem::OnPaymentResult(const std::shared_ptr<IAPProduct>& product,
                                      const platform::FacebookResult& result)
{
    if (DebugMode()) {
        Log("PAYMENT ERROR INFO = {} {} {}", result.cancelled, result.error.empty() ? "null" : result.error,
            result.errorCode);
        Log("{}", result.rawResult);
    }
    // Scheduled before the outcome is examined, so a failed or cancelled dialog leads to a check
    // as well.
    GameServer::Instance().DelayedCheck(CheckAfterPaymentSeconds);
    // The error is tested first: a result with both an error text and the cancelled flag counts as
    // OtherFailure.
    if (!result.error.empty()) {
        TransactionReports::Result(product.get(), TransactionReports::OtherFailure, "");
        return;
    }
    if (result.cancelled) {
        TransactionReports::Result(product.get(), TransactionReports::Cancelled, "");
        return;
    }
    const Json answer = result.Parsed();
    if (answer.Has("payment_id"))
        TransactionReports::Result(product.get(), TransactionReports::Delivered, answer["payment_id"].AsString());
    if (_iapController)
        _iapController->ShowThankForPurchaseWindow();
}

std::shared_ptr<IAPProduct> FBPaymentSystem::CreateProductByStoreData(const Json& json)
{
    return std::make_shared<FBProduct>(json);
}

std::shared_ptr<IAPProduct> FBPaymentSystem::CreateProductBySpecialOffer(const ISpecialOfferProduct& offer)
{
    return std::make_shared<FBProduct>(offer);
}

bool FBPaymentSystem::AddPayment(const std::string& id)
{
    // The map lives only as long as this object, so after a restart the same id is new again; the
    // history test in Receive is what then prevents a second grant.
    if (_payments.contains(id))
        return false;
    _payments.emplace(id, FBPayment(id)).first->second.Status = FBPaymentStatus::ConsumedOnClient;
    return true;
}

std::vector<std::string> FBPaymentSystem::GetConsumedOnClientPaymentIds()
{
    std::vector<std::string> ids;
    // Payments already waiting are returned again, so an id whose confirmation never came is
    // repeated on the next call. Those in ConsumedOnServer are left out.
    for (auto& [id, payment] : _payments)
        if (payment.Status == FBPaymentStatus::ConsumedOnClient ||
            payment.Status == FBPaymentStatus::WaitingForServer) {
            payment.Status = FBPaymentStatus::WaitingForServer;
            ids.push_back(id);
        }
    return ids;
}

void FBPaymentSystem::OnPaymentsConsumedOnServer()
{
    // No ids are passed in, so this confirms whatever is waiting now. A payment added since the
    // last GetConsumedOnClientPaymentIds call is still ConsumedOnClient and stays for the next
    // round.
    for (auto& [id, payment] : _payments)
        if (payment.Status == FBPaymentStatus::WaitingForServer) {
            payment.Status = FBPaymentStatus::ConsumedOnServer;
            if (DebugMode())
                LogWarning("FB payment proccessed on server (id: {0})", id);
        }
}

void FBPaymentSystem::CheckPaymentsOnServer(const std::vector<PaymentsData>& payments)
{
    if (payments.empty())
        return;
    Log("FB payments: {}", payments.size());
    // AddPayment must be the last test, because it enters the id. A payment that is not yet
    // completed thus stays unknown and is taken when a later list shows it completed.
    for (const PaymentsData& payment : payments)
        if (payment.status == "completed" && !payment.id.empty() && AddPayment(payment.id))
            for (const PaymentItem& item : payment.items)
                Receive(payment.id, item.product, TryParseInt(item.quantity).value_or(0), payment.test != 0);
    // Runs once after the whole list, even when none of its payments was new.
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(true);
}

void FBPaymentSystem::CheckPaymentsOnServer(const Json& payments)
{
    if (!payments.IsArray() || payments.Items().empty())
        return;
    std::vector<PaymentsData> read;
    for (const Json& payment : payments.Items()) {
        // The JSON is copied into the same records that the other overload takes, so both forms
        // follow one set of rules.
        PaymentsData& entry = read.emplace_back();
        entry.status = payment["status"].AsString();
        entry.id = payment["id"].AsString();
        entry.test = payment["test"].AsInt();
        for (const Json& item : payment["items"].Items())
            entry.items.push_back({item["product"].AsString(), item["quantity"].AsString()});
    }
    CheckPaymentsOnServer(read);
}

void FBPaymentSystem::Receive(const std::string& paymentId, const std::string& productUrl, int quantity, bool test)
{
    const std::string key = GetProductIdFromUrl(productUrl);
    const auto product = _iapController ? _iapController->ProductsStorage().GetFbProductByFBKey(key) : nullptr;
    if (DebugMode())
        LogWarning("FB payment received (id: {0}, product: {1}, quantity: {2})", paymentId, key, quantity);
    if (!product || !StorageController::HasInstance())
        return;
    // Paid on another screen of the player's: the products are granted here, once even across runs.
    IAPHistory& history = StorageController::Instance()->IAPHistory();
    // The product key is part of the id because one payment can hold several products: payment 71
    // with items a and b gives "fb.71.a" and "fb.71.b", each granted on its own.
    const std::string transaction = "fb." + paymentId + "." + key;
    if (history.IsTransactionGranted(transaction))
        return;
    // A test payment is passed on with a price of 0, while its quantity stays as reported.
    IapController::GrantAndRecord(*product, transaction, test ? 0.f : product->PriceUSD, quantity);
}

std::string FBPaymentSystem::GetProductIdFromUrl(const std::string& url)
{
    // Undoes the address that BuyProduct builds, so the two must change together:
    // "fb/coins_1.html" loses its ending and then everything up to the last slash, leaving
    // "coins_1". Text without a slash is returned whole.
    std::string address = url;
    for (size_t found; (found = address.find(".html")) != std::string::npos;)
        address.erase(found, 5);
    const size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

void FBPaymentSystem::OnProductPurchased(const std::shared_ptr<IAPProduct>&, const std::string&, bool) {}

void FbPayments::BuyProduct(const ProductItem& data)
{
    const StoreProductData local = data.LocalProductData();
    const std::string url = ConstantsNetwork::GetBaseURL() + "opengraph/" + local.ProductKey + ".html";
    Log("{}", url);
    // The record is captured by copy, since the local variable ends with this function.
    platform::Facebook::Current().Pay(url, PurchaseAction, 1, [local](const platform::FacebookResult& result) {
        if (result.cancelled || !result.error.empty())
            return;
        if (result.Parsed()["response"]["status"].AsString() != "completed")
            return;
        local.RewardsList.ReceiveAllRewards();
        if (Server::HasInstance()) {
            const std::string price = Json(local.Price).Dump();
            Server::Instance()->SaveMoney(local.ProductKey, price, "USD", price);
        }
    });
}

Ref<TesselStoreKitMgr> TesselStoreKitMgr::Instance()
{
    if (!instance) {
        instance = SceneObject::Create("TesselStoreKitMgr")->AddComponent<TesselStoreKitMgr>();
        // Without this the static reference would outlive its object at a scene change.
        Scenes::KeepAcrossScenes(instance->Owner());
    }
    return instance;
}
