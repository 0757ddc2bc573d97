/*
 * Imitates a phone's store, with signed receipts and a ledger file that outlives the process.
 * Initialize loads the products and then delivers what the ledger still holds open. A purchase is
 * checked in InitiatePurchase, entered in the ledger by NewPurchase, handed to the listener by
 * Deliver and struck out by Forget once it is completed or confirmed. Receipts and tokens are
 * signed with the same key, and Validate and IsGenuineToken check them by computing the signature
 * again.
 */
#include "platform/DesktopStore.h"

#include "engine/assets/Assets.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "platform/Device.h"

#include <algorithm>
#include <chrono>

namespace platform {

using namespace engine;

std::unique_ptr<Store> Store::MakeDefault()
{
    return std::make_unique<DesktopStore>();
}

namespace {

constexpr char CatalogueAsset[] = "platform/DesktopStore.json";
constexpr char LedgerFile[] = "store/open.json";

std::string LedgerPath()
{
    return DataFolder() + "/" + LedgerFile;
}

// A missing file or one that does not hold a JSON object counts as a new ledger, with nothing paid
// and nothing open. Changes are made by reading the whole ledger, altering it and writing it back.
Json ReadLedger()
{
    const Json ledger = Json::TryParse(Files::Read(LedgerPath()).value_or("")).value_or(Json());
    return ledger.IsObject() ? ledger : Json::Object({{"paid", 0}, {"open", Json::Array()}});
}

void WriteLedger(const Json& ledger)
{
    // The store's own record: a purchase it cannot keep would be paid and never delivered.
    Files::Write(LedgerPath(), ledger.Dump()).OrThrow();
}

// Only these four fields are kept, and OpenPurchases reads them back under the same names. Price
// and title are taken from the loaded products at delivery.
Json ToJson(const StoreProduct& purchase)
{
    return Json::Object({{"id", purchase.id},
                         {"storeId", purchase.storeId},
                         {"receipt", purchase.receipt},
                         {"transactionId", purchase.transactionId}});
}

std::int64_t NowMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// A Google-like order id: "GPA." and groups of four, four, four and five digits.
std::string NewOrderId()
{
    // One byte makes one digit, and a dash goes before digits 4, 8 and 12 counted from zero, which
    // splits 17 digits into 4-4-4-5.
    const std::string bytes = SecureRandomBytes(17);
    std::string order = "GPA.";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 8 || i == 12)
            order += '-';
        // Without the cast, a byte of 250 could be read as -6 where char is signed, and the result
        // would be '*' instead of '0'.
        order += static_cast<char>('0' + static_cast<unsigned char>(bytes[i]) % 10);
    }
    return order;
}

} // namespace

// The hex text in the file is used as the key just as it stands. Replacing the file invalidates
// every receipt and token signed before.
std::string DesktopStore::Key()
{
    const std::string path = DataFolder() + "/" + KeyFileName;
    if (!Files::Exists(path))
        Files::Write(path, ToHex(SecureRandomBytes(32)), FileAccess::OwnerOnly).OrThrow();
    return Files::Read(path).value_or("");
}

// The nonce stands in front in plain text because IsGenuineToken needs it to repeat the signature.
// It must not contain a dot; NewPurchase passes hex digits.
std::string DesktopStore::SignedToken(const std::string& orderId, const std::string& productId,
                                      const std::string& packageName, const std::string& nonce)
{
    return nonce + "." + ToHex(HmacSha1(orderId + "|" + productId + "|" + packageName + "|" + nonce, Key()));
}

bool DesktopStore::IsGenuineToken(const std::string& orderId, const std::string& productId,
                                  const std::string& packageName, const std::string& token)
{
    // The first dot ends the nonce: for a token that starts "ab12.", the whole is rebuilt with
    // "ab12" and compared in full. A token without a dot or with nothing before it is refused.
    const size_t dot = token.find('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    return SecretsEqual(token, SignedToken(orderId, productId, packageName, token.substr(0, dot)));
}

void DesktopStore::Initialize(std::vector<CatalogueProduct> catalogue, StoreListener& storeListener)
{
    listener = &storeListener;
    // The listener is set but hears nothing, and `initialized` stays as it was.
    if (initialization == Outcome::Cancel)
        return;
    if (initialization == Outcome::Fail) {
        Later(
            [](DesktopStore& store) {
                store.listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            },
            DialogSeconds);
        return;
    }
    LoadCatalogue(catalogue);
    Later(
        [](DesktopStore& store) {
            // Set before the listener is told, so that it can start a purchase from within
            // OnInitialized.
            store.initialized = true;
            store.listener->OnInitialized();
            // What was paid for and never confirmed comes again, as on a phone after a restart.
            for (const StoreProduct& open : store.OpenPurchases())
                store.Deliver(open);
        },
        DialogSeconds);
}

void DesktopStore::LoadCatalogue(const std::vector<CatalogueProduct>& catalogue)
{
    const auto text = Assets::Load<TextAsset>(CatalogueAsset);
    const Json prices = text ? Json::Parse(text->text, CatalogueAsset) : Json();
    // A repeated Initialize replaces the products instead of adding them again.
    products.clear();
    for (const CatalogueProduct& wanted : catalogue) {
        // A product that has no id for this store is left out altogether. One that has an id but
        // no price entry is listed but cannot be bought.
        const auto storeId = wanted.storeIds.find(StoreName());
        if (storeId == wanted.storeIds.end())
            continue;
        const Json& price = prices[storeId->second];
        StoreProduct product;
        product.id = wanted.id;
        product.storeId = storeId->second;
        product.type = wanted.type;
        product.availableToPurchase = price.IsObject();
        product.localizedPriceString = price["priceText"].AsString();
        product.localizedPrice = price["price"].AsDouble();
        product.isoCurrencyCode = price["currency"].AsString();
        product.localizedTitle = price["title"].AsString();
        products.push_back(std::move(product));
    }
}

// The answer receives the store as an argument instead of capturing it, and is dropped if the
// store was destroyed in the meantime.
void DesktopStore::Later(std::function<void(DesktopStore&)> answer, double seconds)
{
    AnswerLater(
        [alive = std::weak_ptr<DesktopStore*>(self), answer] {
            if (const auto store = alive.lock())
                answer(**store);
        },
        seconds);
}

std::string DesktopStore::Package() const
{
    return packageName.empty() ? Device::Current().App().packageName : packageName;
}

std::optional<StoreProduct> DesktopStore::WithId(const std::string& id) const
{
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found != products.end() ? std::optional(*found) : std::nullopt;
}

void DesktopStore::InitiatePurchase(const std::string& id)
{
    const std::optional<StoreProduct> product = WithId(id);
    // The product is looked up again when the failure is delivered; an unknown id yields a product
    // that carries nothing but that id.
    const auto fail = [this, id](PurchaseFailureReason reason) {
        Later(
            [id, reason](DesktopStore& store) {
                store.listener->OnPurchaseFailed(store.WithId(id).value_or(StoreProduct{.id = id}), reason);
            },
            DialogSeconds);
    };
    if (!initialized || !listener || !purchasesAllowed)
        return fail(PurchaseFailureReason::PurchasingUnavailable);
    if (!product || !product->availableToPurchase)
        return fail(PurchaseFailureReason::ProductUnavailable);
    // A product that was paid for and not yet confirmed cannot be bought again, as in the phone's stores.
    const std::vector<StoreProduct> open = OpenPurchases();
    if (std::ranges::find(open, id, &StoreProduct::id) != open.end())
        return fail(PurchaseFailureReason::ExistingPurchasePending);

    switch (dialog) {
    case StoreDialog::Cancel: return fail(PurchaseFailureReason::UserCancelled);
    case StoreDialog::Decline: return fail(PurchaseFailureReason::PaymentDeclined);
    case StoreDialog::Buy:
    case StoreDialog::Twice: {
        // The purchase enters the ledger before the dialog's delay. If the game quits in between,
        // the next successful Initialize delivers it.
        const StoreProduct purchase = NewPurchase(*product);
        Later([purchase](DesktopStore& store) { store.Deliver(purchase); }, DialogSeconds);
        // Both deliveries carry the same transaction. The second reaches the listener only if the
        // first was neither completed nor confirmed, because Deliver looks for it in the ledger.
        if (dialog == StoreDialog::Twice)
            Later([purchase](DesktopStore& store) { store.Deliver(purchase); }, DialogSeconds * 2);
        return;
    }
    case StoreDialog::Pending: {
        Later([paying = *product](DesktopStore& store) { store.listener->OnPurchaseDeferred(paying); }, DialogSeconds);
        // A pending purchase is not paid until it is approved, so its order id and ledger entry
        // are made only when this runs. Until then OpenPurchases does not list it, and quitting
        // the game loses it.
        Later([paying = *product](DesktopStore& store) { store.Deliver(store.NewPurchase(paying)); },
              DialogSeconds + pendingSeconds);
        return;
    }
    }
}

StoreProduct DesktopStore::NewPurchase(const StoreProduct& product)
{
    StoreProduct purchase = product;
    const std::string orderId = NewOrderId();
    // Both the token and the receipt name the product by its store id, not by the game's own id.
    const std::string token = SignedToken(orderId, product.storeId, Package(), ToHex(SecureRandomBytes(12)));
    const Json json = Json::Object({{"orderId", orderId},
                                    {"packageName", Package()},
                                    {"productId", product.storeId},
                                    {"purchaseTime", NowMilliseconds()},
                                    {"purchaseState", 0},
                                    {"purchaseToken", token},
                                    {"acknowledged", false}});
    // The signature covers this exact text, so the text travels as a string inside the payload.
    // Sent as nested JSON, it could be written out differently and Validate would no longer find a
    // match.
    const std::string jsonText = json.Dump();
    const Json payload = Json::Object({{"json", jsonText}, {"signature", ToBase64(HmacSha1(jsonText, Key()))}});
    purchase.transactionId = orderId;
    purchase.receipt =
        Json::Object({{"Store", StoreName()}, {"TransactionID", orderId}, {"Payload", payload.Dump()}}).Dump();
    // The money is taken here: from now on the store owes the player this purchase.
    Json ledger = ReadLedger();
    // `paid` only grows: buying a third time turns 2 into 3, and confirming the purchase later
    // leaves it at 3.
    ledger.Set("paid", ledger["paid"].AsInt() + 1);
    Json open = ledger["open"];
    open.Add(ToJson(purchase));
    ledger.Set("open", open);
    WriteLedger(ledger);
    return purchase;
}

void DesktopStore::Deliver(StoreProduct purchase)
{
    if (!listener)
        return;
    const std::vector<StoreProduct> open = OpenPurchases();
    // A purchase that has left the ledger is not delivered again, which makes repeated calls for
    // one transaction harmless.
    if (std::ranges::find(open, purchase.transactionId, &StoreProduct::transactionId) == open.end())
        return;
    // A purchase from the ledger has only its four stored fields. The loaded product supplies the
    // rest, and the receipt and transaction are put back because the copy overwrites them. If the
    // product is no longer in the catalogue, the purchase goes out as it is.
    if (const auto known = WithId(purchase.id)) {
        const std::string receipt = purchase.receipt, transaction = purchase.transactionId;
        purchase = *known;
        purchase.receipt = receipt;
        purchase.transactionId = transaction;
    }
    // With any other result the purchase stays open until ConfirmPendingPurchase, and each
    // successful Initialize delivers it again.
    if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        Forget(purchase.transactionId);
}

void DesktopStore::ConfirmPendingPurchase(const StoreProduct& purchase)
{
    Forget(purchase.transactionId);
}

// Copies every entry except the matching one. An unknown id changes nothing, though the file is
// still written.
void DesktopStore::Forget(const std::string& transactionId)
{
    Json ledger = ReadLedger();
    Json kept = Json::Array();
    for (const Json& open : ledger["open"].Items())
        if (open["transactionId"].AsString() != transactionId)
            kept.Add(open);
    ledger.Set("open", kept);
    WriteLedger(ledger);
}

// Open purchases are not delivered from here; that happens in Initialize.
void DesktopStore::RestoreTransactions(std::function<void(bool)> done)
{
    // Only consumables are sold, and nothing of them is restored.
    Later([done](DesktopStore&) { done(true); }, DialogSeconds);
}

// Reads the file on each call and returns a separate list, so Initialize can loop over it while
// Deliver removes entries from the ledger.
std::vector<StoreProduct> DesktopStore::OpenPurchases() const
{
    std::vector<StoreProduct> open;
    const Json ledger = ReadLedger();
    for (const Json& item : ledger["open"].Items())
        open.push_back({.storeId = item["storeId"].AsString(),
                        .id = item["id"].AsString(),
                        .receipt = item["receipt"].AsString(),
                        .transactionId = item["transactionId"].AsString()});
    return open;
}

int DesktopStore::PaidCount() const
{
    return ReadLedger()["paid"].AsInt();
}

// Unpacks in the reverse order of NewPurchase: receipt, payload, then the signed text, which is
// parsed only once its signature matches. Unreadable JSON at any level becomes an empty value and
// fails one of the comparisons. The ledger plays no part, so a purchase that is already confirmed
// gives the same result.
ReceiptCheck DesktopStore::Validate(const std::string& receipt, const std::string& package) const
{
    const Json outer = Json::TryParse(receipt).value_or(Json());
    if (outer["Store"].AsString() != StoreName())
        return {"the receipt is not one of this store"};
    const Json payload = Json::TryParse(outer["Payload"].AsString()).value_or(Json());
    const std::string jsonText = payload["json"].AsString();
    const std::optional<std::string> signature = FromBase64(payload["signature"].AsString());
    if (jsonText.empty() || !signature || !SecretsEqual(*signature, HmacSha1(jsonText, Key())))
        return {"the receipt's signature does not match"};
    const Json json = Json::TryParse(jsonText).value_or(Json());
    if (json["packageName"].AsString() != package)
        return {"the receipt is for another package"};
    GooglePlayReceipt google{.productID = json["productId"].AsString(),
                             .transactionID = json["orderId"].AsString(),
                             .packageName = json["packageName"].AsString(),
                             .purchaseToken = json["purchaseToken"].AsString(),
                             .purchaseTimeMillis = json["purchaseTime"].AsInt64()};
    return {.googlePlay = google};
}

} // namespace platform
