/*
 * Shows the coin reward for a Facebook login and starts that login on request. The window can also
 * be opened as a reminder, which a flag remembers until CloseWindow passes the reminder on.
 */
#include "server/screens/UIFacebookloginPopUp.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "server/facebook/FacebookActions.h"

ENGINE_TYPE(UIFacebookloginPopUp, UIBaseWindow);

void UIFacebookloginPopUp::Describe(TypeBuilder<UIFacebookloginPopUp>& type)
{
    ENGINE_REQUIRED(type, _rewardMoneyLabel);
    ENGINE_METHODS(type, FbLoginButtonAction, ClickCloseButton);
}

void UIFacebookloginPopUp::OpenWindowWithShowButton()
{
    // Set before opening; a plain OpenWindow leaves the flag alone, so closing after it sends no
    // reminder.
    _needShowButton = true;
    OpenWindow();
}

void UIFacebookloginPopUp::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    _rewardMoneyLabel->SetText(std::to_string(ResourceManager::GetGameSettings()->facebook_login_reward_coins));
}

void UIFacebookloginPopUp::CloseWindow()
{
    UIBaseWindow::CloseWindow();
    // The exchange reads and clears the flag in one step, so one reminder opening gives one call,
    // even if CloseWindow runs twice.
    if (std::exchange(_needShowButton, false))
        FacebookActions::CallFbReminderCb();
}

void UIFacebookloginPopUp::FbLoginButtonAction(const std::string& refer)
{
    // The game may still be listening since its start, and must hear the result only once.
    GameController& game = *GameController::Instance();
    FacebookActions::OnFbLoginCallback.Remove(&game, &GameController::OnFbLogin);
    // Subscribed before the login starts, so the result finds the game listening.
    FacebookActions::OnFbLoginCallback.Add(&game, &GameController::OnFbLogin);
    FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, refer);
}

void UIFacebookloginPopUp::ClickCloseButton()
{
    // Done for the close button and for Escape, but not when other code calls CloseWindow
    // directly.
    FacebookActions::ClearInternalFbCallBack();
    CloseWindow();
}
