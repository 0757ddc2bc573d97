/*
 * Turns product data and special offers into products, sends buy requests to the payment system in
 * use, and settles each purchase that it hands back. Init puts a payment system in place and reads
 * the bank's products; starting the store adds the offers' products first, because the phone
 * stores' catalogue is built from the same storage. An accepted purchase passes through
 * OnProductPurchased, OnProductPurchasedReward and GrantAndRecord, and the result of the save
 * travels back the same way to tell the payment system whether it may finish the purchase. The
 * helpers for offers and windows give an empty result when their owner does not exist, so callers
 * test it before use.
 */
#include "shop/iap/IapController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "content/ResourceManager.h"
#include "content/TextFiles.h"
#include "core/DateTimeUtils.h"
#include "core/InvokeHelper.h"
#include "engine/base/Enum.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/rewards/RewardType.h"
#include "player/rewards/RewardsList.h"
#include "player/save/SaveUserData.h"
#include "server/facebook/FacebookActions.h"
#include "server/legacy/Server.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/iap/FBPaymentSystem.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/MobileStorePaymentSystem.h"
#include "shop/offers/SpecialOffersController.h"
#include "ui/popups/UIThanksForPurchasePopup.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>
#include <limits>

ENGINE_TYPE(IapController, Component);

using namespace engine;

namespace {

constexpr float ThanksSeconds = 20;

// Shortens a value for an error message to at most 40 bytes: a text of 40 stays whole, while a
// longer one keeps its first 37 and gains three dots, 37 + 3 = 40.
std::string Shown(const Json& value)
{
    if (value.IsNull())
        return "null";
    std::string text = value.Dump();
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

/// A reward's kind is named, in any letter case, or given by its number, as a number or a text.
bool IsRewardKind(const Json& id)
{
    if (id.IsString() && ParseEnum<RewardType>(id.AsString()))
        return true;
    // Any text or integer that reads as an int passes, so "3" and 3 are alike. A value of another
    // type fails before its text is asked for.
    return (id.IsString() || id.IsInteger()) && TryParseInt(id.AsString()).has_value();
}

/// What is wrong with a product of the product data, as its place within the product and the fault, such as
/// ".rewards[0].amount is 1000000000000, not ..."; empty when the bank can sell it. Every pack gives something: one
/// without rewards, or with a reward of none, would take the player's money for an empty chest.
std::string ProductFault(const Json& product)
{
    if (!product.IsObject())
        return fmt::format(" is {}, not a product", Shown(product));
    if (!product.Has("rewards"))
        return ".rewards is missing; every pack must give something";
    const Json& rewards = product["rewards"];
    if (!rewards.IsArray() || rewards.Size() == 0)
        return fmt::format(".rewards is {}, not a list of what the pack gives", Shown(rewards));
    for (size_t i = 0; i < rewards.Size(); ++i) {
        const Json& reward = rewards[i];
        if (!reward.IsObject())
            return fmt::format(".rewards[{}] is {}, not a reward", i, Shown(reward));
        if (!IsRewardKind(reward["id"]))
            return fmt::format(".rewards[{}].id is {}, not a kind of reward such as \"Coins\"", i, Shown(reward["id"]));
        const Json& amount = reward["amount"];
        // Only an integer or a text is tried, so a null gives no count. "5" and 5 both count as 5;
        // 0 and numbers too large for an int are refused below.
        const std::optional<int> count =
            amount.IsInteger() || amount.IsString() ? TryParseInt(amount.AsString()) : std::nullopt;
        if (!count || *count < 1)
            return fmt::format(".rewards[{}].amount is {}, not a whole number from 1 to {}", i, Shown(amount),
                               std::numeric_limits<int>::max());
    }
    return {};
}

// Null while there is no game controller, so each caller tests the result.
std::shared_ptr<SpecialOffersController> Offers()
{
    return GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
}

// An empty reference while there is no main UI controller; callers test it as they would a window
// that is not there.
template <class T>
Ref<T> Window(const std::string& nameId)
{
    return UIMainController::HasInstance() ? UIMainController::Instance()->GetWindow<T>(nameId) : Ref<T>();
}

bool Holds(const std::vector<std::string>& keys, const std::string& key)
{
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

// Starts from a fresh storage and fresh transaction ids, since ReadProductsData only adds to the
// storage and would otherwise leave products of an earlier Init in it.
void IapController::Init()
{
    MonoSingleton::Init();
    internal = IAPInternal();
    // Must be in place before the products are read, because the payment system decides which
    // class each product is made as. A system put in by UsePaymentSystem later does not change the
    // products already made.
    paymentSystem = std::make_shared<GoogleSStorePaymentSystem>();
    productsStorage = IAPProductsStorage();
    ReadProductsData();
}

void IapController::ReadProductsData()
{
    // The two flags answer different questions: isProductsInitialized says that reading is over,
    // productsUnreadable that it failed. After a failure both are true.
    productsUnreadable = false;
    const auto asset = ResourceManager::GetProductData();
    if (!asset) {
        LogWarning("The bank's product data is missing; the bank stays closed");
        productsUnreadable = isProductsInitialized = true;
        return;
    }
    // The fault ends neither the game's start nor the shop's, and is no fault of the program: the log names the file
    // and the field, and the bank says that it cannot open instead of showing an empty or partial list.
    try {
        // Elements are checked and made one by one, so products that come before a faulty one are
        // already stored when the error arrives. That is why the flag, and not an empty list,
        // marks the failure.
        ReadProductElements(*asset, [this](const Json& element) {
            // The products count as read once their text has parsed.
            isProductsInitialized = true;
            productsStorage.AddBankProduct(paymentSystem->CreateProductByStoreData(element));
        });
    } catch (const std::exception& error) {
        LogWarning("{}; the bank stays closed", error.what());
        productsUnreadable = true;
    }
    isProductsInitialized = true;
}

// Throws at the first fault. Each element is checked and then handed to `make` before the next one
// is looked at, so a caller must expect `make` to have run for the elements before the faulty one.
void IapController::ReadProductElements(const TextAsset& data, const std::function<void(const Json&)>& make)
{
    const std::string fileName = TextFileName(data, "txt", data.Name());
    const Json json = Json::Parse(data.text, fileName);
    // A bank without packs would open empty.
    const Json& products = json["ProductsData"];
    if (!json.Has("ProductsData"))
        throw Error("{}: ProductsData is missing; it must be a list of products", fileName);
    if (!products.IsArray() || products.Size() == 0)
        throw Error("{}: ProductsData is {}, not a list of products", fileName, Shown(products));
    const std::vector<Json>& elements = products.Items();
    for (size_t i = 0; i < elements.size(); ++i) {
        // The fault's text begins with its own dot or space, so it joins the index directly: a
        // third product whose first amount is 0 gives "ProductsData[2].rewards[0].amount is 0, not
        // a whole number from 1 to ...", after the file's name.
        if (const std::string fault = ProductFault(elements[i]); !fault.empty())
            throw Error("{}: ProductsData[{}]{}", fileName, i, fault);
        // An exception out of `make` knows nothing of the file or the element, so both are put in
        // front of its message here.
        try {
            make(elements[i]);
        } catch (const std::exception& error) {
            throw Error("{}: ProductsData[{}]: {}", fileName, i, error.what());
        }
    }
}

// The offers go in first: the mobile payment system collects its catalogue from the storage while
// it starts, and an offer added afterwards would not be in it.
void IapController::InitializePaymentSystem()
{
    ReadSpecialOffers();
    paymentSystem->InitializePaymentSystem(this);
}

void IapController::ReadSpecialOffers()
{
    // Can run again on every attempt to start the store, because the storage keeps the first
    // product under a key and ignores later ones.
    if (const auto offers = Offers())
        for (const auto& offer : offers->GetSpecialOffersProducts())
            if (offer)
                productsStorage.AddNewProductItem(paymentSystem->CreateProductBySpecialOffer(*offer));
}

bool IapController::IsInitialized() const
{
    return paymentSystem->IsInitialized();
}

bool IapController::TryInitializePaymentSystem()
{
    if (IsInitialized()) {
        Log("iap :: TryInitializePaymentSystem already Initialized");
        return true;
    }
    InitializePaymentSystem();
    // Asks right after the start. A store that reports readiness later still gives false here,
    // which then means "not yet" rather than "failed".
    return paymentSystem->IsInitialized();
}

// The callback and its key are stored before the payment system is asked, so that they are in
// place however soon the purchase comes back. They are not cleared when the purchase fails; the
// next call replaces them.
void IapController::BuyProductID(const std::shared_ptr<IAPProduct>& product, Action callback)
{
    callbackWhenSuc = std::move(callback);
    callbackProductKey = product ? product->Key : "";
    paymentSystem->BuyProduct(product);
}

void IapController::BuyProductID(const std::string& productKey, Action callback)
{
    // An unknown key becomes a null product, which is passed on with an empty callback key.
    BuyProductID(productsStorage.GetItemByProductKey(productKey), std::move(callback));
}

void IapController::RestorePurchases()
{
    paymentSystem->RestorePurchases();
}

// The mobile payment system calls this after it has copied the store's records into the products,
// so the offers are refreshed with products that already know whether they are sold.
void IapController::OnPaymentSystemInitialized()
{
    if (const auto offers = Offers())
        offers->UpdateSpecialOfferNotificationOnDefaultLocation();
}

std::vector<std::shared_ptr<IAPProduct>> IapController::GetAvaliableProducts() const
{
    return productsStorage.GetBankProducts();
}

// Works in three stages whose order matters: it gathers the state before the purchase, lets
// OnProductPurchasedReward grant and save, then adds the balances after it and sends the
// analytics. The waiting callback runs last, whether or not the save was written; only the return
// value tells the two apart.
bool IapController::OnProductPurchased(const std::shared_ptr<IAPProduct>& product, const MetaData& metaData,
                                       const platform::StoreProduct& storeProduct)
{
    if (!product)
        return false;
    Log(" iap OnProductPurchased()");

    const auto game = GameController::Instance();
    const int levelId = game ? game->GetMatch3Level("", Match3Type::Default) : 0;
    const int levelMatId = game ? game->GetMatch3Level("Materials", Match3Type::Additional) : 0;
    // Asked before the grant, which adds this purchase to the same history. Asked later, a first
    // purchase could no longer be told from a repeated one.
    const bool wasDepositor =
        StorageController::HasInstance() && StorageController::Instance()->IAPHistory().IsDepositor();
    const auto bank = Window<UIBankShopPopup>(UIBankShopPopup::NameId);

    TrackBuyIAPData record;
    record.iapProduct = product->Key;
    record.price = product->PriceUSD;
    record.purchaseName = storeProduct.storeId;
    record.transactionId = storeProduct.transactionId;
    record.internalTransactionId = internal.GetInternalId(product->Key);
    record.friendsCount = FacebookActions::GetFacebookFriendsCount();
    record.newDepositor = !wasDepositor;
    record.levelId = levelId;
    record.levelMatId = levelMatId;
    if (game) {
        // Balances must be read here, ahead of the grant, to differ from the post values by what
        // the product gave.
        record.preCurrencyBalance = game->GetProgress().Currency();
        record.preBoosterBalance = game->GetBoosters();
    }
    record.sourceId = refButton;
    record.sourceTypeId = refScene;

    AppTrackerController::TrackPurchaseCompletedEvents(storeProduct.transactionId, *product);
    // Read now because granting closes an open bank window. When the bank is not open, as for a
    // purchase from an offer's own popup, these fields keep their defaults.
    if (bank && bank->CurrentState == WindowState::Open) {
        record.RefBooster = bank->RefBooster;
        record.BtnGolds = bank->BtnGolds;
        record.BtnGoToShop = bank->BtnGoToShop;
        record.ShopMoreBtn = bank->ShopMoreBtn;
        record.UIShopOpenTime = DateTimeUtils::GetCurrentTime() - bank->OpenTime();
    }

    const bool saved = OnProductPurchasedReward(product, metaData);
    // The balances after the purchase, now that the grant has come first.
    if (game) {
        record.postCurrencyBalance = game->GetProgress().Currency();
        record.postBoosterBalance = game->GetBoosters();
    }
    AnalyticsController::TrackIAP(record);
    AnalyticsController::TrackCoinsReceived(product->GetTotalCoinsValue(), TrackCoinsData(product->Key, "iap"));

    // The key keeps purchases apart: if the player is waiting for product A while an older
    // purchase of B is accepted, B is granted but A's callback stays in place until A goes
    // through.
    if (callbackWhenSuc && callbackProductKey == product->Key) {
        Log(" iap callbackWhenSuc 成功后的回调");
        // The member is emptied before the callback runs, so a callback that starts another
        // purchase can store a new one without losing it.
        std::exchange(callbackWhenSuc, nullptr)();
    }
    return saved;
}

// Reports the payment to the server, grants and saves, refreshes the offers and only then touches
// windows. The result is fixed by the save, and nothing that happens to the windows changes it.
bool IapController::OnProductPurchasedReward(const std::shared_ptr<IAPProduct>& product, const MetaData& metaData)
{
    if (!product)
        return false;
    Log("{} buy succes", product->Key);
    if (Server::HasInstance())
        Server::Instance()->SaveMoney(product->Key, metaData.localizedPrice, metaData.currencyCode,
                                      Json(product->PriceUSD).Dump());

    // Granted and saved before the store hears of it, in a level too: whatever ends the game after this, the player
    // keeps the purchase, and a purchase that the store delivers again is known by its transaction.
    const bool granted = StorageController::HasInstance();
    // Without a storage controller nothing is granted and `saved` is false, so the purchase is not
    // finished in the store. The history gets the price in dollars, not the store's localized
    // price.
    const bool saved = granted && GrantAndRecord(*product, metaData.externalTxnId, product->PriceUSD);

    // Comes after the grant, so the offers are refreshed with this purchase already recorded.
    if (const auto offers = Offers()) {
        offers->UpdateSpecialOfferNotificationOnDefaultLocation();
        offers->UpdateBankOffers();
    }
    // This product is granted like any other but leaves here: no window is closed and no chest is
    // shown for it.
    if (product->Key == PIGGY_BANK_IAP_KEY) {
        Log("{} 是 PiggyBank  分支逻辑处理", product->Key);
        return saved;
    }

    const GiftBoxSpineType chest = ChestOf(product->Key);
    if (const auto bank = Window<UIBankShopPopup>(UIBankShopPopup::NameId);
        bank && bank->CurrentState == WindowState::Open)
        bank->CloseAction();
    if (const auto offers = Offers(); offers && !offers->currentOfferPopupNameId.empty()) {
        const auto popup = Window<UIBaseWindow>(offers->currentOfferPopupNameId);
        // The remembered name is cleared only together with a popup that was really closed; if the
        // popup is not visible, the name stays.
        if (popup && popup->IsWindowVisible()) {
            popup->CloseWindow();
            offers->currentOfferPopupNameId.clear();
        }
    }
    if (const auto award = Window<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId)) {
        // Only shows what is already the player's, so its coins count up to the balance.
        award->SetData(
            product->RewardsList->Rewards, OpenBoxTitleType::thankyou, chest, AudioClipType::TreasureChest, [] {}, "",
            false, granted);
        award->OpenPopup();
    }
    return saved;
}

// Tries the lists in the order written and takes the first that holds the key, so a key in two
// lists gets the earlier chest. For example "boosters_pack_shop_item_3" is not in the pink list
// but is in the blue one, giving BlueBoxSpine. A key in none of them gets the pink chest.
GiftBoxSpineType IapController::ChestOf(const std::string& key) const
{
    const std::pair<const std::vector<std::string>*, GiftBoxSpineType> lists[] = {
        {&listNeedShowPinkSpineKeyList, GiftBoxSpineType::PinkBoxSpine},
        {&listNeedShowBlueSpineKeyList, GiftBoxSpineType::BlueBoxSpine},
        {&listNeedShowPurpleSpineKeyList, GiftBoxSpineType::PurpleBoxSpine},
        {&listNeedShowBrownSpineKeyList, GiftBoxSpineType::BrownBoxSpine},
        {&listNeedShowRedSpineKeyList, GiftBoxSpineType::RedBoxSpine}};
    for (const auto& [keys, chest] : lists)
        if (Holds(*keys, key))
            return chest;
    Log(" 不是 列表中有的 iapProduct.Key， 使用默认粉色宝箱");
    return GiftBoxSpineType::PinkBoxSpine;
}

// Needs an existing StorageController, which the caller must make sure of.
// OnProductPurchasedReward does so through its `granted` flag.
bool IapController::GrantAndRecord(const IAPProduct& product, const std::string& transaction, float price, int quantity)
{
    StorageController& storage = *StorageController::Instance();
    {
        // The inner block ends `held` before SaveAll is called, so the final save comes when the
        // hold is over and the transaction, the history entries and the rewards are all in place.
        const HeldSaves held(storage);
        IAPHistory& history = storage.IAPHistory();
        history.AddGrantedTransaction(transaction);
        // The transaction is noted once, outside the loop. A quantity of 3 therefore gives one
        // transaction, three history entries and three payouts of the whole reward list.
        for (int i = 0; i < quantity; ++i) {
            history.AddNewPurchase(product.HistoryKey, price, product.OfferVersion, false);
            product.RewardsList->ReceiveAllRewards();
        }
    }
    // This result decides whether the store may finish the purchase, so it must stay the outcome
    // of the save and not merely of the grant.
    return storage.SaveAll(true);
}

void IapController::ShowThankForPurchaseWindow()
{
    if (const auto bank = Window<UIBankShopPopup>(UIBankShopPopup::NameId);
        bank && bank->CurrentState == WindowState::Open)
        bank->CloseAction();
    const auto thanks = Window<UIThanksForPurchasePopup>(UIConstants::POPUP_THANKS_FOR_PURCHASE);
    if (!thanks)
        return;
    thanks->OpenPopup([](const PopupCallbackParameters&) {}, false);
    InvokeHelper::Invoke(
        [thanks] {
            // The player may have closed the window during the wait, so it is closed only if it is
            // still there and visible.
            if (thanks && thanks->IsWindowVisible())
                thanks->CloseWindow();
        },
        engine::RealSeconds(ThanksSeconds));
}

// The leading "::" is needed because inside this class the plain name means this method, not the
// payment system's class.
std::shared_ptr<::MobileStorePaymentSystem> IapController::MobileStorePaymentSystem() const
{
    return std::dynamic_pointer_cast<::MobileStorePaymentSystem>(paymentSystem);
}

// An empty list means either that another payment system is in use or that Facebook has nothing
// consumed; callers cannot tell which.
std::vector<std::string> IapController::GrantedFacebookPaymentIds() const
{
    const auto facebook = std::dynamic_pointer_cast<FBPaymentSystem>(paymentSystem);
    return facebook ? facebook->GetConsumedOnClientPaymentIds() : std::vector<std::string>();
}

void IapController::ConsumeFacebookPayments()
{
    if (const auto facebook = std::dynamic_pointer_cast<FBPaymentSystem>(paymentSystem))
        facebook->OnPaymentsConsumedOnServer();
}

void IapController::ReceiveFacebookPayments(const std::vector<PaymentsData>& payments)
{
    if (const auto facebook = std::dynamic_pointer_cast<FBPaymentSystem>(paymentSystem))
        facebook->CheckPaymentsOnServer(payments);
}

void IapController::ValidateNextStorePurchase()
{
    // Calls the method above, which is null unless a phone store's payment system is in use.
    if (const auto store = MobileStorePaymentSystem())
        store->ValidateNext();
}
