/*
 * Fills an alert from a parameter struct and turns its buttons into one reported answer. `SetData`
 * must come before the opening, since it sets the texts, the title style and which buttons show.
 * Each button handler then ends in `Answer`, which reports and closes.
 */
#include "ui/popups/UIAlertWindowPopup.h"

#include "content/localization/Language.h"
#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIAlertWindowPopup, UIPopupWindow);

void UIAlertWindowPopup::Describe(TypeBuilder<UIAlertWindowPopup>& type)
{
    ENGINE_REQUIRED(type, Title, Description, Accept, Deny, ButtonAccept, ButtonDeny, textStyleArr,
                    LocalizedTextStyleComponentTitle);
    ENGINE_METHODS(type, OnAcceptButtonClick, OnDenyButtonClick, OnSkipButtonClick);
}

void UIAlertWindowPopup::SetData(AlertPopupParameters& parameters)
{
    engine::Log(" parameters.TemplateType = {}", parameters.TemplateType);
    // The defaults are written into the caller's own struct, so they are still there if it is used
    // again.
    if (parameters.ButtonDeniedText.empty())
        parameters.ButtonDeniedText = Language::Get("Button.No", "Common");
    if (parameters.ButtonAcceptText.empty())
        parameters.ButtonAcceptText = Language::Get("Button.Yes", "Common");
    Title->SetText(parameters.TitleText);
    Description->SetText(parameters.DescriptionText);
    Deny->SetText(parameters.ButtonDeniedText);
    Accept->SetText(parameters.ButtonAcceptText);
    // `TemplateType` must be an index into `textStyleArr`, as `at` throws for others. The style
    // takes effect through `ApplyStyle`.
    LocalizedTextStyleComponentTitle->textStyle = textStyleArr.at(parameters.TemplateType);
    LocalizedTextStyleComponentTitle->ApplyStyle();
    ButtonAccept->Owner()->SetActive(parameters.ShowButtonAccept);
    ButtonDeny->Owner()->SetActive(parameters.ShowButtonDenied);
}

void UIAlertWindowPopup::OnAcceptButtonClick()
{
    // Most questions come from a clan's page, which an accepted one leaves out of date.
    if (const Ref<UIBaseWindow> clanInfo = UIMainController::Instance()->GetWindow<UIBaseWindow>("ClanInfoPopup"))
        clanInfo->CloseWindow();
    Answer(PopupCallbackType::Accepted);
}

void UIAlertWindowPopup::Answer(PopupCallbackType answer)
{
    // The answer goes out before the closing starts.
    Report({answer});
    CloseWindow();
}
