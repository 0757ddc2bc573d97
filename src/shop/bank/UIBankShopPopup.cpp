/*
 * Runs the bank window, which sells discounts, booster packs and coin products and offers a
 * rewarded video. OpenWindow checks that the store can be used, then UpdateContent starts
 * ShowItemSync, a routine that adds rows one at a time to a short or a full list. CheckWatchAd
 * decides whether the video row shows and may start one delayed re-check. Closing runs through
 * CloseWith and CloseWindow, which share the reported flag so that the opener gets one answer for
 * an opening. What the player did meanwhile is kept in fields that the record of a failed purchase
 * reads.
 */
#include "shop/bank/UIBankShopPopup.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "core/DateTimeUtils.h"
#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/data/Clock.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "platform/Store.h"
#include "player/StorageController.h"
#include "player/popups/UIShowWatchAdsRewardsPopup.h"
#include "player/save/SaveUserData.h"
#include "server/facebook/FacebookActions.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/bank/ProductContainers.h"
#include "shop/bank/UIGemShopCoinItem.h"
#include "shop/bank/UIScrollRectBank.h"
#include "shop/bank/UIShopCommonItem.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/MobileStorePaymentSystem.h"
#include "shop/offers/SpecialOffersController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIBankShopPopup, UIPopupWindow);

using namespace engine;

namespace {

// Starting and stopping use the same name, which is how a pending re-check is found and cancelled.
constexpr char AdReadyRoutine[] = "CheckAdReadyRoutine";
constexpr PlayType BankVideo = PlayType::OnCakeShop;
// A stay of at least this long is tracked as window shopping.
constexpr double WindowShoppingSeconds = 30;
constexpr float AdPollSeconds = 25;
// Below this aspect the short list ends at two coin products, whatever the discounts.
constexpr float NarrowScreen = 1.7f;
// Matched as a part of the product key; the short list passes over booster packs without it.
constexpr char ShortBoosterPack[] = "boosters_pack_shop_item_2";

std::shared_ptr<SpecialOffersController> Offers()
{
    return GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
}

int SecondsSinceStart()
{
    return static_cast<int>(Clock::Uptime());
}

// May be null, so callers test it before opening.
Ref<UILostConnectionPopup> LostConnection()
{
    return UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
}

} // namespace

void UIBankShopPopup::Describe(TypeBuilder<UIBankShopPopup>& type)
{
    ENGINE_FIELDS(type, RefBooster, BtnGolds, BtnGoToShop, ShopMoreBtn, showFreebox, canvasShop, scrollRect,
                  productsContainer, packsContainer, offersTabButton, packsTabButton, coinsTabButton, shopCommonItem,
                  shopBoughtByCoinItem, itemRootShowMore, itemRootShort, CurrencyItemCoin);
    ENGINE_METHODS(type, CloseWindowAction, CloseWindowBuyFailAction, UpdateTabs);
}

void UIBankShopPopup::CreateWindow()
{
    UIPopupWindow::CreateWindow();
    // The handler captures this window, so OnDestroy has to remove it before the window goes away.
    if (GameController::HasInstance())
        GameController::Instance()->OnCurrencyChanged.Add(this, [this](SoftCurrencyType type, const auto&) {
            if (type == SoftCurrencyType::Coins)
                ShowCoins();
        });
}

void UIBankShopPopup::OnDestroy()
{
    if (GameController::HasInstance())
        GameController::Instance()->OnCurrencyChanged.RemoveAll(this);
    UIPopupWindow::OnDestroy();
}

void UIBankShopPopup::ShowCoins()
{
    if (CurrencyItemCoin && GameController::HasInstance())
        CurrencyItemCoin->SetText(NumberTexts::Amount(GameController::Instance()->GetCoins()));
}

void UIBankShopPopup::OpenPopup(const std::string& refScene, const std::string& refButton, PopupCallback callback)
{
    // The coin counter is hidden while a level is being played.
    if (CurrencyItemCoin)
        CurrencyItemCoin->Owner()->SetActive(!SceneLoader::IsInLevel());
    // CloseWindowBuyFailAction reads both values back for its record.
    if (const auto purchases = IapController::Instance()) {
        purchases->refButton = refButton;
        purchases->refScene = refScene;
    }
    UIPopupWindow::OpenPopup(std::move(callback), false);
}

void UIBankShopPopup::OpenWindow(const std::string& refScene, const std::string& refButton)
{
    if (const auto purchases = IapController::Instance()) {
        purchases->refButton = refButton;
        purchases->refScene = refScene;
    }
    OpenWindow();
}

// Opens the window only if purchases are allowed, the products could be read and the payment
// system starts. In the other cases the lost connection popup explains, and the fields at the end
// are still reset.
void UIBankShopPopup::OpenWindow()
{
    shopOpenTime = DateTimeUtils::GetCurrentTime();
    reported = false;
    // When the window never became visible, this ends in CloseWith, which then answers the opener
    // directly. The reference is tested because the bank may be gone by then.
    const auto closeBank = [self = Ref(this)](const PopupCallbackParameters&) {
        if (self)
            self->CloseWindowAction();
    };
    if (!platform::Store::Current().PurchasesAllowed()) {
        Log("bank test 1");
        if (const auto popup = LostConnection())
            popup->OpenPopupiAPNotAllowed(closeBank);
    } else if (IapController::HasInstance() && IapController::Instance()->ProductsUnreadable()) {
        // Its packs could not be read: a list without them would look like a bank with nothing for sale.
        if (const auto popup = LostConnection())
            popup->OpenPopupBankUnavailable(closeBank);
    } else {
        Log("bank test 2");
        if (IapController::HasInstance() && IapController::Instance()->TryInitializePaymentSystem()) {
            Log("bank test 3");
            UIPopupWindow::OpenWindow();
            ShowCoins();
            if (const auto offers = Offers())
                offers->InitDefaultOffers();
            // Both are templates that the rows are copied from, so they stay hidden themselves;
            // each copy is activated on its own.
            if (shopCommonItem)
                shopCommonItem->Owner()->SetActive(false);
            if (shopBoughtByCoinItem)
                shopBoughtByCoinItem->Owner()->SetActive(false);
            UpdateContent(true);
        } else {
            Log("bank test 4");
            if (const auto popup = LostConnection())
                popup->OpenPopupWaitForIAPInitialized(closeBank);
        }
    }
    // Starts the failure record's fields afresh for this opening. The time is taken from uptime,
    // apart from the clock time in shopOpenTime.
    RefBooster = -1;
    BtnGolds = false;
    BtnGoToShop = false;
    ShopMoreBtn = false;
    UIShopOpenTime = SecondsSinceStart();
}

// False means that the player asked for the full list, which is noted for the failure record.
void UIBankShopPopup::UpdateContent(bool miniList)
{
    if (!miniList)
        ShopMoreBtn = true;
    // A build still waiting between two rows must end first, or two routines would add rows side
    // by side.
    StopRoutine("ShowItemSync");
    building = StartRoutine(ShowItemSync(miniList), "ShowItemSync");
}

bool UIBankShopPopup::IsBuilding() const
{
    return !building.IsDone();
}

// Builds the short or the full list: discounts first, then booster packs, the video row and the
// coin products. It waits after each product, so the rows come in one by one and the routine can
// be stopped between them.
Routine UIBankShopPopup::ShowItemSync(bool miniList)
{
    Log("bankshop-- ShowItemSync notFromShowMoreButton ={}", miniList);
    // What the short list holds at most, and the wait between two items.
    const int smallSpecialOfferCount = 1, smallBankOfferCount = 1;
    int smallCoinIndex = 3;
    const float timedel = ItemSeconds;
    const Ref<SceneObject> root = miniList ? itemRootShort : itemRootShowMore;
    if (itemRootShort)
        itemRootShort->SetActive(miniList);
    if (itemRootShowMore)
        itemRootShowMore->SetActive(!miniList);
    // Add relies on both of these being set and does not test them itself.
    if (!root || !shopCommonItem)
        co_return;

    if (!root->Children().empty()) {
        if (miniList)
            Log("bankshop-- 未点击showmorebutton");
        else
            Log("bankshop-- 点击了 showmorebutton");
        co_await ShowAgain(root);
        co_return;
    }

    int discounts = 0, packs = 0, coins = 0;
    Log("bankshop-- 初始化道具pack Discount");
    const auto offers = Offers();
    if (offers)
        for (const auto& product : offers->GetProductsByLocation(SpecialOfferLocation::Discount)) {
            Log("bankshop-- specialOfferProduct.GetProductKey ={}", product->GetProductKey());
            // The second discount raises the count to 2 and ends the loop without a row, which is
            // why the count is brought back to 1 below.
            if (miniList && ++discounts > smallSpecialOfferCount)
                break;
            Add(miniList)->UpdateUIPack(product);
            co_await Seconds(timedel);
        }
    discounts = std::min(discounts, smallSpecialOfferCount);

    const float aspect = UIMainController::Instance()->GetScreenAspect();
    // On a wide screen the short list takes three coin products, or two if a discount already uses
    // a place. With aspect 1.78 and one discount it is 2; with none it is 3.
    smallCoinIndex = aspect < NarrowScreen ? 2 : discounts == 0 ? 3 : 2;

    Log("bankshop-- 初始化道具pack BankBoosters");
    if (offers)
        for (const auto& product : offers->GetProductsByLocation(SpecialOfferLocation::BankBoosters)) {
            Log("bankshop-- specialOfferProduct.GetProductKey ={}", product->GetProductKey());
            if (miniList) {
                // Packs that do not match are skipped before counting, so they do not use up the
                // one place for a pack.
                if (product->GetProductKey().find(ShortBoosterPack) == std::string::npos)
                    continue;
                if (++packs > smallBankOfferCount)
                    continue;
            }
            Add(miniList)->UpdateUIPack(product);
            co_await Seconds(timedel);
        }

    Log("bankshop-- 初始化金币 pack");
    const auto products = IapController::HasInstance() ? IapController::Instance()->GetAvaliableProducts()
                                                       : std::vector<std::shared_ptr<IAPProduct>>();
    for (size_t i = 0; i < products.size(); ++i) {
        // The video row goes in ahead of the first coin product, so without coin products there is
        // none. Its visibility is settled at once, and a re-check may be started.
        if (i == 0) {
            watchAdsItem = Add(miniList);
            CheckWatchAd(true);
        }
        if (miniList) {
            ++coins;
            Log("Show:{} tenp:{}small: {}", products[i]->HistoryKey, coins, smallCoinIndex);
        }
        const Ref<UIShopCommonItem> item = Add(miniList);
        item->UpdateUIProduct1(products[i]);
        // The row that reaches the limit also gets the "more" display, and the short list ends
        // there. With a limit of 3 that is the third product; if there are fewer products, the
        // loop simply runs out.
        if (miniList && coins >= smallCoinIndex) {
            item->ShowUIMore();
            co_await NextFrame();
            co_return;
        }
        co_await Seconds(timedel);
    }
    co_await NextFrame();
}

Routine UIBankShopPopup::ShowAgain(Ref<SceneObject> root)
{
    // The list was built before in this opening: it comes in again from its top.
    if (const auto scroll = root->GetComponentInParent<ScrollView>())
        scroll->SetVerticalPosition(1);
    std::vector<Ref<SceneObject>> shown;
    // Rows that are hidden at this point are not collected and therefore stay hidden.
    for (const Ref<SceneObject>& child : root->Children())
        if (child->IsActiveSelf()) {
            child->SetActive(false);
            shown.push_back(child);
        }
    for (const Ref<SceneObject>& child : shown) {
        // A row can be destroyed while the routine waits, so each reference is tested again.
        if (!child)
            continue;
        child->SetActive(true);
        TweenPlayer::RestartAll(child);
        co_await Seconds(ItemSeconds);
    }
}

// The caller must make sure that the template and the chosen root exist. The row comes back
// active, with its tweens restarted.
Ref<UIShopCommonItem> UIBankShopPopup::Add(bool small)
{
    const Ref<SceneObject> root = small ? itemRootShort : itemRootShowMore;
    const Ref<UIShopCommonItem> item = Instantiate(shopCommonItem, root);
    item->Owner()->SetActive(true);
    TweenPlayer::RestartAll(item->Owner());
    return item;
}

Ref<UIGemShopCoinItem> UIBankShopPopup::AddCoinItem(bool small)
{
    if (!shopBoughtByCoinItem)
        return {};
    const Ref<SceneObject> root = small ? itemRootShort : itemRootShowMore;
    const Ref<UIGemShopCoinItem> item = Instantiate(shopBoughtByCoinItem, root);
    item->Owner()->SetActive(true);
    TweenPlayer::RestartAll(item->Owner());
    return item;
}

// Emptying both roots also makes the next opening build its lists anew, since ShowItemSync merely
// replays a root that has children.
void UIBankShopPopup::destoryChilds()
{
    for (const Ref<SceneObject>& root : {itemRootShort, itemRootShowMore})
        if (root)
            for (const Ref<SceneObject>& child : root->Children())
                Destroy(child);
}

// Shows the video row only if the watch limit, the cooldown and a loaded video all agree. The flag
// says whether a video that is not ready may start the delayed re-check.
void UIBankShopPopup::CheckWatchAd(bool enable)
{
    if (!watchAdsItem)
        return;
    const auto ads = AdvertisementManager::Instance();
    const bool depositor =
        StorageController::HasInstance() && StorageController::Instance()->IAPHistory().IsDepositor();
    // Players who have paid see the row only if this placement admits them.
    if (!ads || (depositor && !ads->IsReadyByiAPUserCanWatch(BankVideo))) {
        if (ads)
            Log("admob:: rmb:: RMB玩家,这种类型 BankShopPopup 的广告配置不支持内购玩家 仅在测试可出现此信息");
        watchAdsItem->ShowWatchAdsItem(false);
        return;
    }
    if (ads->IsReadyByWatchLimits(BankVideo) && ads->IsReadyByCooldownTime(BankVideo)) {
        if (ads->IsReadyRewardVideo(BankVideo)) {
            watchAdsItem->ShowWatchAdsItem(true);
            Log("BankShopPopup 检查 IsReadyRewardVideo  已经ready ");
            StopRoutine(AdReadyRoutine);
        } else {
            watchAdsItem->ShowWatchAdsItem(false);
            Log("BankShopPopup 检查 IsReadyRewardVideo  not ready");
            if (enable) {
                // Replaces a re-check that is already waiting, so no more than one is pending.
                StopRoutine(AdReadyRoutine);
                StartRoutine(CheckAdReadyRoutine(), AdReadyRoutine);
            }
        }
        return;
    }
    watchAdsItem->ShowWatchAdsItem(false);
}

Routine UIBankShopPopup::CheckAdReadyRoutine()
{
    Log(" //admob BankShopPopup CheckAdReadyRoutine:: before loaded");
    if (const auto ads = AdvertisementManager::Instance())
        ads->IsReadyRewardVideo(BankVideo);
    co_await Seconds(AdPollSeconds);
    Log(" //admob BankShopPopup CheckAdReadyRoutine:: after loaded ");
    // Passing false keeps this from starting another wait, so one start leads to one re-check.
    CheckWatchAd(false);
}

// A video that failed puts the row back through the usual checks, with a new re-check allowed. One
// that succeeded hides the row and opens the rewards popup.
void UIBankShopPopup::ButtonGetTVActionCallback(bool flag)
{
    StopRoutine(AdReadyRoutine);
    if (!flag) {
        CheckWatchAd(true);
        return;
    }
    // The row reference is cleared when the bank closes, which can happen before this answer
    // arrives.
    if (watchAdsItem)
        watchAdsItem->ShowWatchAdsItem(false);
    else
        Log("watchAdsItem可能已经被destroy");
    if (const auto rewards =
            UIMainController::Instance()->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId)) {
        rewards->SetData(BankVideo, 0, false, [] {});
        rewards->OpenPopup();
    }
}

// Opened at 100, a close at 129 tracks nothing and one at 130 does. The start then moves to now,
// so the same seconds are not counted twice.
void UIBankShopPopup::CheckWindowShopping()
{
    const double now = DateTimeUtils::GetCurrentTime();
    if (now - shopOpenTime >= WindowShoppingSeconds) {
        AppTrackerController::TrackWindowShoppingEvents();
        shopOpenTime = now;
    }
}

void UIBankShopPopup::CloseWith(PopupCallbackType result)
{
    // A bank that never opened, for the store was not ready, still answers its opener.
    if (!IsWindowVisible()) {
        if (!reported && _callback) {
            reported = true;
            Report({result});
            // Dropped after its answer, so that a further close cannot use it again.
            _callback = nullptr;
        }
        return;
    }
    // The opener hears of each opening once, with the first result.
    reported = true;
    // If the closing passes through this class's CloseWindow, that finds the flag set and does not
    // add a None.
    UIPopupWindow::CloseWindow(PopupCallbackParameters{result});
}

void UIBankShopPopup::CloseWindowAction()
{
    CloseWith(PopupCallbackType::None);
}

void UIBankShopPopup::TryCloseWindowByEscapeButton()
{
    // The back key counts only when the window is completely open and escape is not prevented.
    if (!_preventEscape && IsWindowCompletelyOpen())
        CloseWith(PopupCallbackType::Denied);
}

void UIBankShopPopup::CloseWindow()
{
    CheckWindowShopping();
    // Covers a close that did not come through CloseWith and has given no answer yet.
    if (!reported) {
        reported = true;
        Report({PopupCallbackType::None});
    }
    // The build stops before the rows are destroyed, or it would go on adding to the emptied
    // lists.
    StopRoutine("ShowItemSync");
    StopRoutine(AdReadyRoutine);
    destoryChilds();
    // With the row cleared, CheckWatchAd returns at once if it is called after closing.
    watchAdsItem = {};
    UIPopupWindow::CloseWindow();
}

// Closes the bank, then gathers the record from the failed product and this opening's fields.
// Those fields outlast the close, as they are reset only on opening.
void UIBankShopPopup::CloseWindowBuyFailAction()
{
    CloseWindowAction();
    const auto failed = MobileStorePaymentSystem::BuyFailProduct;
    const auto product = failed && IapController::HasInstance()
                             ? IapController::Instance()->ProductsStorage().GetItemByProductKey(failed->storeId)
                             : nullptr;
    TrackBuyIAPFailData record;
    // A store id that matches no product leaves the key empty and the price 0, while purchaseName
    // still carries the id.
    record.iapProduct = product ? product->Key : "";
    record.price = product ? product->PriceUSD : 0;
    record.purchaseName = failed ? failed->storeId : "";
    if (const auto purchases = IapController::Instance()) {
        record.sourceId = purchases->refButton;
        record.sourceTypeId = purchases->refScene;
    }
    if (const auto game = GameController::Instance()) {
        record.levelId = game->GetMatch3Level("", Match3Type::Default);
        record.curBoosterBalance = game->GetBoosters();
    }
    record.friendsCount = FacebookActions::GetFacebookFriendsCount();
    if (StorageController::HasInstance())
        record.curCurrencyBalance = StorageController::Instance()->Progress().Currency();
    record.reason = MobileStorePaymentSystem::FailReason;
    record.RefBooster = RefBooster;
    record.BtnGolds = BtnGolds;
    record.BtnGoToShop = BtnGoToShop;
    record.ShopMoreBtn = ShopMoreBtn;
    // Both values are whole seconds of uptime, so a stay from 40.9 to 52.1 counts as 52 - 40 = 12.
    record.UIShopOpenTime = SecondsSinceStart() - UIShopOpenTime;
    AnalyticsController::TrackIAPFail(record);
    // Cleared once the record is sent, so that a later failure does not report this one's reason
    // or product.
    MobileStorePaymentSystem::FailReason.clear();
    MobileStorePaymentSystem::BuyFailProduct.reset();
}

// The tab logic lives in UIScrollRectBank, which UIBankPopup calls in the same way.
void UIBankShopPopup::UpdateTabs()
{
    UIScrollRectBank::UpdateTabs(scrollRect, packsContainer, offersTabButton, packsTabButton, coinsTabButton);
}

Routine UIBankShopPopup::OpenedFromMapBottomTab(std::string refScene)
{
    Log(" refScene {}", refScene);
    co_return;
}
