#include "gametool/gallery/WindowSamples.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/iap/IapController.h"
#include "ui/popups/UIThanksForPurchasePopup.h"

namespace gametool {
namespace {

/// The store answers a moment after the game starts.
void WaitForTheStore()
{
    for (int i = 0; i < 40 && !(IapController::HasInstance() && IapController::Instance()->IsInitialized()); ++i)
        Wait(0.1);
}

void OpenBank(UIBankShopPopup& bank)
{
    WaitForTheStore();
    bank.OpenPopup("BottomTab", "shop", {});
}

void OpenFullBank(UIBankShopPopup& bank)
{
    OpenBank(bank);
    Wait(1.5);
    bank.UpdateContent(false);
}

const Registered<GalleryEntry> entries{
    WindowSample<UIThanksForPurchasePopup>("ThanksForPurchasePopup", [](auto& popup) { popup.OpenPopup(); }),
    WindowSample<UIBankShopPopup>("BankShopPopup", OpenBank, 2),
    WindowSample<UIBankShopPopup>("BankShopPopup-more", OpenFullBank, 3),
};

} // namespace
} // namespace gametool
