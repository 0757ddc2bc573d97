#pragma once

#include "core/Pending.h"
#include "shop/iap/IapController.h"
#include "ui/windows/UIPopupWindow.h"

class UICurrencyItem;

/// Sells coins and bundles.
class UIBankShopPopup : public UIPopupWindow {
public:
    using UIPopupWindow::OpenPopup;
    /// `scene` and `button` tell the analytics where the player came from.
    void OpenPopup(const std::string& scene, const std::string& button, PopupCallback callback)
    {
        if (const auto purchases = IapController::Instance()) {
            purchases->refScene = scene;
            purchases->refButton = button;
        }
        Pending();
        if (callback)
            callback({});
    }

    /// Opened from the town's tab bar; it only tells the log where from.
    Routine OpenedFromMapBottomTab(std::string refScene)
    {
        engine::Log(" refScene {}", refScene);
        co_return;
    }

    static constexpr char NameId[] = "BankShopPopup";

    /// Closes it as its close button does.
    void CloseAction()
    {
        Pending();
        CloseWindow();
    }
    /// When it opened, in Unix seconds.
    int OpenTime() const { return openTime; }

    bool BtnGolds = false;
    bool ShopMoreBtn = false;
    bool BtnGoToShop = false;
    int RefBooster = -1;
    Ref<UICurrencyItem> CurrencyItemCoin;

private:
    int openTime = 0;
};
