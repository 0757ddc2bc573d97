#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Tells the player of a newer build. The optional form reports `Accepted` when it is put off; the forced one can only
/// be left by updating or quitting.
class UIUpdatePopup : public UIPopupWindow {
public:
    enum class UpdateType { SoftUpdate, HardUpdate };

    static void Describe(TypeBuilder<UIUpdatePopup>& type);

    void OpenWindow() override;
    void TryCloseWindowByEscapeButton() override {}

    void UpdateButtonAction();
    void ExitButtonAction();
    void SkipButtonAction() { CloseWindow({PopupCallbackType::Accepted}); }
    void OnReportIssueButtonClick();

    UpdateType updateType = UpdateType::SoftUpdate;

private:
    Ref<engine::Text> updateText;
    Ref<engine::Button> skipButton;
    Ref<engine::Button> exitButton;
};
