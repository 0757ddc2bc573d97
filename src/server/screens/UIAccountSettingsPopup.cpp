/*
 * Fills the account popup with the caller's texts and the name of the Facebook user. SetData
 * writes the texts at once and starts a profile query; the name follows when
 * OnGetMyProfileFromFacebook receives the answer, which may be after the popup has opened.
 */
#include "server/screens/UIAccountSettingsPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "server/facebook/FacebookActions.h"
#include "social/profile/PlayerAvatarUI.h"
#include "ui/popups/UIAlertWindowPopup.h"

ENGINE_TYPE(UIAccountSettingsPopup, UIPopupWindow);

void UIAccountSettingsPopup::Describe(TypeBuilder<UIAccountSettingsPopup>& type)
{
    ENGINE_REQUIRED(type, FacebookUserName, Title, Description, Accept, Deny, ButtonAccept, ButtonDeny, playerAvatar);
    ENGINE_METHODS(type, OnAcceptButtonClick, OnDenyButtonClick, OnSkipButtonClick, TryForceGetFacebookFriendsList);
}

void UIAccountSettingsPopup::SetData(const AlertPopupParameters& parameters)
{
    // Cleared first, so that a name from an earlier use does not stand there while the query runs
    // or after it fails.
    FacebookUserName->SetText("");
    platform::Facebook::Current().Query(FacebookActions::ProfileQuery,
                                        [self = Ref(this)](const platform::FacebookResult& result) {
                                            // The answer can arrive after the popup is gone, so
                                            // the captured reference is tested before use.
                                            if (self)
                                                self->OnGetMyProfileFromFacebook(result);
                                        });
    Title->SetText(parameters.TitleText);
    Description->SetText(parameters.DescriptionText);
    ButtonAccept->Owner()->SetActive(parameters.ShowButtonAccept);
    ButtonDeny->Owner()->SetActive(parameters.ShowButtonDenied);
}

void UIAccountSettingsPopup::OpenPopup(PopupCallback callback)
{
    // Resolves to the inherited two-argument overload, so this does not call itself.
    OpenPopup(std::move(callback), false);
    playerAvatar->SetFBGetImageFlag(true);
}

void UIAccountSettingsPopup::TryForceGetFacebookFriendsList()
{
    FacebookActions::TryGetFacebookFriendsList(true);
}

void UIAccountSettingsPopup::OnGetMyProfileFromFacebook(const platform::FacebookResult& result)
{
    engine::Log("UIAccountSettingsPopup Facebook: OnGetMyProfileFromFacebook");
    // FacebookActions gets the result before the error check, so it hears of failures too.
    FacebookActions::OnGetMyProfileFromFacebook(result);
    if (!result.error.empty())
        return engine::Log("UIAccountSettingsPopup Facebook: result == null");
    const engine::Json profile = result.Parsed();
    // A first name "Ann" and a last name "Lee" give "Ann Lee".
    FacebookUserName->SetText(profile["first_name"].AsString() + " " + profile["last_name"].AsString());
}
