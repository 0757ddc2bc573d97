/*
 * Shows a login button until a login succeeds. While enabled, the component listens for reminders;
 * activating it shows the button and subscribes to login results. A click goes through
 * FacebookActions, and the outcome comes back to FbLoginCallBack.
 */
#include "server/screens/FbLoginButton.h"

#include "engine/reflect/Describe.h"

using engine::Log;

ENGINE_TYPE(FbLoginButton, Component);

void FbLoginButton::Describe(TypeBuilder<FbLoginButton>& type)
{
    ENGINE_FIELDS(type, _rewardedType);
    ENGINE_REQUIRED(type, button);
    ENGINE_METHODS(type, ClickButtonAction, CallFBLogin);
}

void FbLoginButton::OnEnable()
{
    FacebookActions::OnCallFbReminder.Add(this, &FbLoginButton::ActivateButton);
    // Enabling shows the button at once, without waiting for a reminder.
    ActivateButton();
}

void FbLoginButton::OnDisable()
{
    FacebookActions::OnCallFbReminder.RemoveAll(this);
    // This subscription is made in ActivateButton rather than in OnEnable, so it is tracked by its
    // own flag.
    if (_isSubscridedToFbCb)
        FacebookActions::OnFbLoginCallback.RemoveAll(this);
}

void FbLoginButton::ActivateButton()
{
    button->SetActive(true);
    _isSubscridedToFbCb = true;
    FacebookActions::OnFbLoginCallback.Add(this, &FbLoginButton::FbLoginCallBack);
}

void FbLoginButton::ClickButtonAction(const std::string& refer)
{
    FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, refer);
}

void FbLoginButton::FbLoginCallBack(bool succes)
{
    // A failed login leaves the button up, so the player can try again.
    if (succes)
        button->SetActive(false);
}

void FbLoginButton::CallFBLogin()
{
    Log("Facebook LogInWithReadPermissions");
    // HandleResult is static, so the pending login needs no pointer to this button.
    platform::Facebook::Current().LogIn({"public_profile", "email", "user_friends"}, HandleResult);
}

// The first matching case wins: an error comes before a cancellation, and a cancelled result
// without raw text logs "cancelled", not "result == empty".
void FbLoginButton::HandleResult(const platform::FacebookResult& result)
{
    Log("Facebook HandleResult");
    // Never the raw result, which holds the access token.
    Log("Facebook {}", !result.error.empty()      ? result.error
                       : result.cancelled         ? "cancelled"
                       : result.rawResult.empty() ? "result == empty"
                                                  : "ok");
}
