/*
 * Registers gallery entries for the thank-you popup and the two bank windows. The bank entries
 * depend on the in-app store, which answers late, so each waits for it before opening a bank. The
 * plain and "-more" entries take the offers as they find them, while the "-offer" entry and the
 * older bank first stage the ones in BankOffers.
 */
#include "game/GameController.h"
#include "gametool/gallery/OfferSamples.h"
#include "gametool/gallery/WindowSamples.h"
#include "shop/bank/UIBankPopup.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/bank/UIScrollRectBank.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffersController.h"
#include "ui/popups/UIThanksForPurchasePopup.h"
#include "ui/windows/UIConstants.h"

namespace gametool {
namespace {

/// Three booster packs and an offer that the bank sells on a page of its own.
constexpr char BankOffers[] = R"({"data": {"segments": [], "list": [
  {"id": "booster_pack_0", "type": "$", "location": "BankBoosters", "asset": "BoosterPack", "priority": 10,
   "rewards": [{"id": "WoodenSpoon", "amount": 2}, {"id": "Bomb_Square", "amount": 2}, {"id": "Coins", "amount": 400}],
   "productKey": {"key": "boosters_pack_shop_item_0", "android": "orvandel.boosters.pack0", "$android": "2.99"}},
  {"id": "booster_pack_1", "type": "$", "location": "BankBoosters", "asset": "BoosterPack", "priority": 9,
   "rewards": [{"id": "OvenMitten", "amount": 2}, {"id": "Bomb_Square", "amount": 3}, {"id": "Coins", "amount": 800}],
   "productKey": {"key": "boosters_pack_shop_item_1", "android": "orvandel.boosters.pack1", "$android": "4.99"}},
  {"id": "booster_pack_2", "type": "$", "location": "BankBoosters", "asset": "BoosterPack", "priority": 8,
   "rewards": [{"id": "WoodenSpoon", "amount": 3}, {"id": "OvenMitten", "amount": 3}, {"id": "Coins", "amount": 1500}],
   "productKey": {"key": "boosters_pack_shop_item_2", "android": "orvandel.boosters.pack2", "$android": "7.99"}},
  {"id": "bank_tab", "type": "$", "location": "DefaultOrNoLives", "asset": "StoreOffer", "priority": 5, "percent": 50,
   "rewards": [{"id": "Coins", "amount": 2600}, {"id": "Bomb_Square", "amount": 3}],
   "productKey": {"key": "offer_sweet_deal", "android": "orvandel.offer.sweetdeal", "$android": "4.99"},
   "previousProductKey": {"key": "coins_pack_3"}}
]}})";

/// The store answers a moment after the game starts.
void WaitForTheStore()
{
    // Polls up to 40 times with waits of 0.1, about 4 in total, and then carries on without an
    // error even if the store has not answered. HasInstance is tested first, so Instance is not
    // called while there is no controller.
    for (int i = 0; i < 40 && !(IapController::HasInstance() && IapController::Instance()->IsInitialized()); ++i)
        Wait(0.1);
}

/// The store is asked again for the products of offers staged anew, and answers a moment later.
void StageBankOffers()
{
    StageOffers(BankOffers);
    WaitForTheStore();
    // The loop above ends at once if the store is already initialized, so this wait is what leaves
    // time for the answer about the newly staged products.
    Wait(1);
}

void OpenBank(UIBankShopPopup& bank)
{
    // Waiting first gives the products a chance to arrive before the bank builds its content.
    WaitForTheStore();
    bank.OpenPopup("BottomTab", "shop", {});
}

void OpenFullBank(UIBankShopPopup& bank)
{
    OpenBank(bank);
    // The content is updated on a bank that is already open, so the opening gets time to run
    // first.
    Wait(1.5);
    bank.UpdateContent(false);
}

/// The bank's offer is shown as players meet it, from its sale icon: the bank opens with the offer's page over its
/// list.
void OpenBankWithItsOffer()
{
    StageBankOffers();
    // Of the staged offers only bank_tab has this location; the three booster packs are placed at
    // BankBoosters.
    GameController::Instance()->SpecialOffers()->ShowSpecialOffer(SpecialOfferLocation::DefaultOrNoLives);
    Wait(2);
}

GalleryEntry OlderBank(const std::string& name, int page)
{
    // The page is captured by value, because the entry runs after OlderBank has returned.
    return {"windows/" + name, [=] {
                StageBankOffers();
                const auto bank = UIMainController::Instance()->GetWindow<UIBankPopup>(UIConstants::POPUP_BANK);
                // A missing window ends the sample with a failure that names it, before the
                // pointer is used.
                if (!bank)
                    throw Failure("there is no window {}", UIConstants::POPUP_BANK);
                bank->OpenWindow("BottomTab", "shop");
                Wait(0.5);
                // Page 0 needs no jump, so only "BankPopup-coins", with page 1, gets here. The
                // bank's scrollRect may be null, and then the page is left as it is.
                if (page > 0 && bank->scrollRect)
                    bank->scrollRect->SetCurrentImmediately(page);
                Wait(1);
            }};
}

const Registered<GalleryEntry> entries{
    WindowSample<UIThanksForPurchasePopup>("ThanksForPurchasePopup", [](auto& popup) { popup.OpenPopup(); }),
    WindowSample<UIBankShopPopup>("BankShopPopup", OpenBank, 2),
    WindowSample<UIBankShopPopup>("BankShopPopup-more", OpenFullBank, 3),
    {"windows/BankShopPopup-offer", OpenBankWithItsOffer},
    OlderBank("BankPopup", 0),
    OlderBank("BankPopup-coins", 1),
};

} // namespace
} // namespace gametool
