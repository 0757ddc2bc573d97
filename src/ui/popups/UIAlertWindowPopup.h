#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class LocalizedTextStyleComponent;
class TextStyleBase;

/// What an alert shows; the texts are already in the player's language.
struct AlertPopupParameters {
    std::string TitleText;
    std::string DescriptionText;
    /// Which of the alert's title styles.
    int TemplateType = 0;
    /// The alert fills empty button texts with "No" and "Yes".
    std::string ButtonDeniedText;
    std::string ButtonAcceptText;
    bool ShowButtonDenied = false;
    bool ShowButtonAccept = false;
};

/// Tells the player something or asks a question: `SetData`, then `OpenPopup`. The back key reports `Skip`.
class UIAlertWindowPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "AlertWindowPopup";

    static void Describe(TypeBuilder<UIAlertWindowPopup>& type);

    void SetData(AlertPopupParameters& parameters);
    using UIPopupWindow::OpenPopup;
    void OpenPopup(PopupCallback callback) { OpenPopup(std::move(callback), false); }

    void OnAcceptButtonClick();
    void OnDenyButtonClick() { Answer(PopupCallbackType::Denied); }
    void OnSkipButtonClick() { Answer(PopupCallbackType::Skip); }
    void TryCloseWindowByEscapeButton() override { OnSkipButtonClick(); }

private:
    void Answer(PopupCallbackType answer);

    Ref<engine::Text> Title;
    Ref<engine::Text> Description;
    Ref<engine::Text> Accept;
    Ref<engine::Text> Deny;
    Ref<engine::Button> ButtonAccept;
    Ref<engine::Button> ButtonDeny;
    std::vector<Asset<TextStyleBase>> textStyleArr;
    Ref<LocalizedTextStyleComponent> LocalizedTextStyleComponentTitle;
};
