/*
 * Runs the deletion of a player's data from the typed confirmation to the quitting of the game.
 * OnConfirmClick checks the word, then the connection, then sends the request; OnRemovalAnswered
 * either ends in the restart notice or offers another try. A retry comes back through
 * OnConfirmClick, so it passes the same checks again. The notices shown on the way share one popup
 * window.
 */
#include "server/screens/UIDataRemovePopup.h"

#include "engine/app/Application.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/InputField.h"
#include "game/GameController.h"
#include "server/GameServer.h"
#include "server/NetworkUtilities.h"
#include "server/transport/BaseServerResponce.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

namespace {

// The whole text must match, in upper or lower case: "Confirm" passes, "confirms" does not.
bool IsConfirmation(const std::string& text)
{
    return engine::EqualsIgnoreCase(text, "confirm");
}

// Callers use the result without a test, so the window must exist whenever this popup is in use.
Ref<UILostConnectionPopup> Notice()
{
    return UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
}

} // namespace

ENGINE_TYPE(UIDataRemovePopup, UIBaseWindow);

void UIDataRemovePopup::Describe(TypeBuilder<UIDataRemovePopup>& type)
{
    ENGINE_REQUIRED(type, inputField, GrayButton, OkButton);
    ENGINE_METHODS(type, OnValueChanged, OnConfirmClick, OnCloseButtonClick);
}

void UIDataRemovePopup::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    // A word typed during an earlier opening must not count as confirmation for this one.
    inputField->SetText("");
}

void UIDataRemovePopup::OnValueChanged(const std::string& text)
{
    // Exactly one of the two objects is active, depending on the text.
    OkButton->SetActive(IsConfirmation(text));
    GrayButton->SetActive(!IsConfirmation(text));
}

void UIDataRemovePopup::OnConfirmClick()
{
    // Checked here as well as in OnValueChanged, because a retry arrives without a new click and
    // the text may have changed.
    if (!IsConfirmation(inputField->GetText()))
        return Notice()->OpenPopupConfirmStr([](PopupCallbackParameters) {});
    // While a request is unanswered, further clicks are dropped.
    if (removing)
        return;
    NetworkUtilities::CheckInternetConnection([self = Ref(this)](bool online) {
        if (!online)
            return self->OfferToTryAgain(false);
        self->removing = true;
        GameServer::Instance().DataRemove([self](const BaseServerResponce& answer) {
            if (self)
                self->OnRemovalAnswered(answer);
        });
    });
}

void UIDataRemovePopup::OnRemovalAnswered(const BaseServerResponce& answer)
{
    // Cleared for success and failure alike; otherwise a retry would stop at the check in
    // OnConfirmClick.
    removing = false;
    if (!answer.IsOk()) {
        // A server that has forgotten the session takes the request once the game has logged in again.
        if (answer.Status() == GameServerResponseStatus::TokenExpire)
            GameServer::Instance().StartReLogin();
        return OfferToTryAgain(true);
    }
    // Set before the notice opens, so it already holds when the player's answer quits the
    // application.
    GameController::DataRemove = true;
    Notice()->OpenPopupReStartGameHint([](PopupCallbackParameters) { engine::Application::Quit(); });
}

void UIDataRemovePopup::OfferToTryAgain(bool serverFailed)
{
    // The notice closes after it has reported, so the next try waits for that.
    const auto again = [self = Ref(this)](PopupCallbackParameters) {
        if (self)
            self->StartRoutine(self->ConfirmAfterNotice());
    };
    // Both notices take the same callback; only the reason shown to the player differs.
    serverFailed ? Notice()->OpenServerError(again) : Notice()->OpenPopupCheckConnection(again);
}

Routine UIDataRemovePopup::ConfirmAfterNotice()
{
    co_await engine::Until([] { return Notice()->IsWindowCompletelyClosed(); });
    OnConfirmClick();
}
