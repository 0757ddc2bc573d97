#pragma once

#include "ui/windows/UIPopupWindow.h"

#include <memory>

class ISpecialOfferProduct;
class UIPack;

/// Shows the first discount offer's pack and buys it with one button. It opens only while the store is there.
class UISalePopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UISalePopup>& type);

    using UIPopupWindow::OpenPopup;
    /// Tells the purchase where the player came from, then opens.
    void OpenPopup(const std::string& sourceTypeID, const std::string& sourceID);
    void OpenPopup() override;
    void InitProduct();
    void UpdateUIPack(const std::shared_ptr<ISpecialOfferProduct>& product);
    void OnButtonBuyNowClick();
    void OnButtonCloseClick();

    Ref<UIPack> uiPack;

private:
    static std::shared_ptr<ISpecialOfferProduct> FirstDiscount();

    bool _initialized = false;
};
