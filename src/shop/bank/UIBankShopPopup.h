#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

class UICurrencyItem;

/// Sells coins and bundles.
class UIBankShopPopup : public UIPopupWindow {
public:
    using UIPopupWindow::OpenPopup;
    /// `scene` and `button` tell the analytics where the player came from.
    void OpenPopup(const std::string& /*scene*/, const std::string& /*button*/, PopupCallback callback)
    {
        Pending();
        if (callback)
            callback({});
    }

    static constexpr char NameId[] = "BankShopPopup";
    bool BtnGolds = false;
    bool BtnGoToShop = false;
    int RefBooster = -1;
    Ref<UICurrencyItem> CurrencyItemCoin;
};
