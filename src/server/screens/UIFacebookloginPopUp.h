#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

/// Offers coins for logging in to Facebook.
class UIFacebookloginPopUp : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIFacebookloginPopUp>& type);

    /// As the reminder, whose closing shows the login buttons again.
    void OpenWindowWithShowButton();
    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override { ClickCloseButton(); }

    void FbLoginButtonAction(const std::string& refer);
    void ClickCloseButton();

private:
    Ref<engine::Text> _rewardMoneyLabel;
    bool _needShowButton = false;
};
