#pragma once

#include "ui/windows/UIPopupWindow.h"

class GiftsPack;

/// Shows a named pack of gifts. However it is closed, it pays and reports `Accepted` once for each opening.
class UIPackRewardPopup : public UIPopupWindow {
public:
    virtual std::string PackName() const = 0;
    /// Null when there is no plain pack of that name.
    Asset<::GiftsPack> GiftsPack();

    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override;

    /// Set by the opener.
    std::string chapter;

protected:
    virtual void ShowGifts() = 0;
    virtual void GrantGifts() = 0;

private:
    Asset<::GiftsPack> giftsPack;
    bool isOwed = false;
};
