/*
 * Opening the window copies the current state of audio, notifications and accounts into its
 * controls; from then on each click passes straight to the manager concerned, and nothing waits
 * for a confirm button. Captions are rebuilt by small update methods, which opening, a language
 * switch and the handlers share. A Facebook login is the one action that answers later, through a
 * subscription that has to be dropped again if no login comes of it. Outward links go through a
 * single redirect address.
 */
#include "game/screens/settings/UISettingsWindow.h"

#include "analytics/AnalyticsController.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelLoadController.h"
#include "platform/Device.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/services/GplayServices.h"
#include "server/services/IGameCenter.h"
#include "social/sharing/UISysSharePopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Match3Engine::LevelLoadController;

namespace {

// Passed with both the login request and the tracking of its result, so the two can be matched to
// this window.
constexpr char Referrer[] = "UISettingsWindow";

// Looks a key up in the common sheet. The version label in OpenWindow is fetched without naming a
// sheet, so it doesn't go through here.
std::string TextOf(const std::string& key)
{
    return Language::Get(key, KelpConstants::LOCALIZATION_SHEET_COMMON);
}

// The result can be null, and callers test it before use.
template <class T>
Ref<T> Window(const std::string& nameId)
{
    return UIMainController::Instance()->GetWindow<T>(nameId);
}

} // namespace

ENGINE_TYPE(UISettingsWindow, UIBaseWindow);

void UISettingsWindow::Describe(TypeBuilder<UISettingsWindow>& type)
{
    ENGINE_REQUIRED(type, _musicToggle, _soundToggle, _vibrateToggle, _pushEnableToggle, _pushEnableText,
                    _languageCodeTextElement, languageMenu);
    ENGINE_REQUIRED(type, _fbButtonText, _gpButton, testButton, rankButton, achievementButton, buildVersion);
    // OnSwitchPushEnable is absent from these lists because OpenWindow subscribes it in code.
    ENGINE_METHODS(type, OnSwitchMusic, OnSwitchSound, OnSwitchVibrate, OnSwitchLanguage, ClickFbButtonAction,
                   ClickGpButtonAction, ClickAppleButtonAction, OnGameCenterRankClick, OnGameCenterAchieveClick);
    ENGINE_METHODS(type, OnAboutClick, OnGetFbIdButtonClick, OnSharingRewardClick, OnShareButtonClick,
                   OnReportIssueButtonClick, OnRateUsButtonClick, OnVisitFacebookButtonClick, OnVisitYoutubeButtonClick,
                   OnVisitInstagramButtonClick, OnVisitTwitterButtonClick);
}

void UISettingsWindow::CreateWindow()
{
    UIBaseWindow::CreateWindow();
    _languages = Language::languageFilter;
}

// The order matters: the toggles get their values before the captions are built, since the
// notification caption is read from its toggle and not from the game controller.
void UISettingsWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Set silently, so that showing the stored state doesn't run the switch handlers as if the
    // player had tapped.
    _musicToggle->SetOnSilently(audio->IsMusicOn());
    _soundToggle->SetOnSilently(audio->IsSoundOn());
    _vibrateToggle->SetOnSilently(audio->IsVibrateOn());
    _pushEnableToggle->SetOnSilently(GameController::PushEnabled());
    // Removing first keeps a single subscription even if the window is opened twice without a
    // close between; otherwise one tap would run the handler twice.
    _pushEnableToggle->onValueChanged.RemoveAll(this);
    _pushEnableToggle->onValueChanged.Add(this, &UISettingsWindow::OnSwitchPushEnable);

    // The language menu starts hidden at each opening, even if it was left showing last time.
    languageMenu->SetActive(false);
    testButton->SetActive(ResourceManager::GetGameSettings()->GodFingerEnabled());
    rankButton->SetActive(false);
    achievementButton->SetActive(false);
    // Doubles as the first fill of the captions, and also shows or hides the account button.
    OnLanguageSwitch();
    UpdateShareButton();
    // With a label "Version ", a version 1.2 and a tag AB12 this reads "Version 1.2 (AB12)"; any
    // space after the label has to come from the translation.
    buildVersion->SetText(fmt::format("{}{} ({})", Language::Get("SettingsWindow.version"),
                                      ResourceManager::GetGeneralSettings()->GetSimpleVerText(),
                                      AppUtils::GetUserTag(false)));
    // Kept for OpenLink, which puts it into each outward link.
    chnName = AppUtils::GetCHN();
}

void UISettingsWindow::CloseWindow()
{
    // While nobody is logged in, this drops a pending login handler, so a late failure doesn't
    // call a closed window.
    StopAwaitingLogin();
    UIBaseWindow::CloseWindow();
    _pushEnableToggle->onValueChanged.RemoveAll(this);
}

void UISettingsWindow::TryCloseWindowByEscapeButton()
{
    SwitchWindow("");
    // The switch only reaches child windows, and made on demand this one is a popup of the town screen.
    if (IsWindowVisible())
        CloseWindow();
}

void UISettingsWindow::OnLanguageSwitch()
{
    UpdateLanguageCodeText();
    UpdateFacebookButton();
    UpdateGpButton();
    UpdatePushText();
}

// Reads the toggle, so it must run after the toggle has its new value.
void UISettingsWindow::UpdatePushText()
{
    _pushEnableText->SetText(
        TextOf(_pushEnableToggle->IsOn() ? "SettingsWindow.PushEnabled" : "SettingsWindow.PushDisabled"));
}

void UISettingsWindow::UpdateLanguageCodeText()
{
    // The name of the language's enumerator serves as the localisation key, so renaming an
    // enumerator also needs a new key in the sheet.
    _languageCodeTextElement->SetText(TextOf(EnumName(Language::CurrentLanguage())));
}

void UISettingsWindow::UpdateFacebookButton()
{
    _fbButtonText->SetText(
        TextOf(FacebookActions::IsFacebookLoggedIn() ? "SettingsWindow.FBLogOut" : "SettingsWindow.FBLogIn"));
}

void UISettingsWindow::UpdateGpButton()
{
    // The button can only disconnect, so it shows only while there is a connection.
    _gpButton->SetActive(GplayServices::Connected());
}

void UISettingsWindow::UpdateShareButton()
{
    Log("UISettingsWindow: UpdateShareButton");
}

void UISettingsWindow::OnSwitchMusic(bool isOn)
{
    AudioManager::Instance()->SwitchMusic(isOn, false);
}

void UISettingsWindow::OnSwitchSound(bool isOn)
{
    AudioManager::Instance()->SwitchSound(isOn, false);
}

void UISettingsWindow::OnSwitchVibrate(bool isOn)
{
    AudioManager::Instance()->SwitchVibrate(isOn, false);
}

void UISettingsWindow::OnSwitchPushEnable(bool isOn)
{
    // The toggle already holds the new value when this runs, which is why the caption can be
    // refreshed from it right after.
    isOn ? GameController::EnablePushNotifications() : GameController::DisablePushNotifications();
    UpdatePushText();
}

// One button for both directions, chosen by the login state at the moment of the click. Logging
// out finishes here, while logging in ends in FbLoginCallBack.
void UISettingsWindow::ClickFbButtonAction()
{
    if (FacebookActions::IsFacebookLoggedIn()) {
        FacebookActions::FacebookLogout();
        return UpdateFacebookButton();
    }
    // A login that found no network has left its handler behind.
    StopAwaitingLogin();
    // Subscribed before the login starts, so that an answer that comes at once isn't missed. As
    // the earlier handler was dropped just above, one result leads to one call.
    FacebookActions::OnFbLoginCallback.Add(this, &UISettingsWindow::FbLoginCallBack);
    _fbCallBackIsSetted = true;
    FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, Referrer);
}

void UISettingsWindow::FbLoginCallBack(bool success)
{
    // Also after a failure: a login undone after the caption was last shown leaves it wrong.
    UpdateFacebookButton();
    if (success) {
        // The background window may not exist, and the picture is requested regardless.
        if (const Ref<UIBaseWindow> background =
                UIMainController::Instance()->GetWindow(UIConstants::WINDOW_FACEBOOK_BACKGROUND))
            background->CloseWindow();
        FacebookActions::RequestMyPicture();
    }
    // Failures are tracked as well, with the same referrer as the request.
    FacebookActions::TrackConnection(FacebookActions::ResultPhase, success, Referrer);
}

// Acts only if a handler was added and nobody is logged in. Clearing the flag makes a second call
// harmless, as when the window is closed and then destroyed.
void UISettingsWindow::StopAwaitingLogin()
{
    if (_fbCallBackIsSetted && !FacebookActions::IsFacebookLoggedIn()) {
        FacebookActions::OnFbLoginCallback.RemoveAll(this);
        _fbCallBackIsSetted = false;
    }
}

void UISettingsWindow::ProfilePhotoCallback(const platform::FacebookResult&)
{
    FacebookActions::OnFbGetMyPicture.Remove(this, &UISettingsWindow::ProfilePhotoCallback);
}

void UISettingsWindow::ClickGpButtonAction()
{
    if (!GplayServices::Connected())
        return;
    // The refresh that follows hides the button, since the connection it stands for has been
    // ended.
    GplayServices::Disconnect();
    UpdateGpButton();
}

void UISettingsWindow::OnGameCenterRankClick()
{
    // Without a game centre the click does nothing.
    if (const auto& centre = GameController::Instance()->GameCenter)
        centre->ShowLeaderboardUI();
}

void UISettingsWindow::OnGameCenterAchieveClick()
{
    if (const auto& centre = GameController::Instance()->GameCenter)
        centre->ShowAchievementsUI();
}

void UISettingsWindow::OnAboutClick()
{
    if (const auto about = Window<UIBaseWindow>("AboutPopup"))
        about->OpenWindow();
}

void UISettingsWindow::OnGetFbIdButtonClick()
{
    // The clipboard is filled first, so the id is copied even if the popup can't be found.
    platform::Device::Current().SetClipboard(GameServer::Instance().GetUserTag());
    if (const auto copied = Window<UIBaseWindow>(UIConstants::POPUP_COPY_ID))
        copied->OpenWindow();
}

void UISettingsWindow::OnSharingRewardClick()
{
    if (const auto popup = UIGameWindow::Destination<UIPopupWindow>("InviteFriendsWithCodePopup"))
        popup->OpenPopup();
}

void UISettingsWindow::OnShareButtonClick()
{
    if (const auto popup = UIGameWindow::Destination<UISysSharePopup>("SysSharePopup")) {
        // The popup gets its data before it opens, so it never opens with that of an earlier
        // share.
        popup->SetData(SysShareType::FromSettings, 0, 0);
        popup->OpenWindow();
    }
}

// Works without a level loader and before the progress is loaded: the mail then carries the
// default match type, an empty level key and level -1.
void UISettingsWindow::OnReportIssueButtonClick()
{
    const bool hasLoader = LevelLoadController::HasInstance();
    const int level = GameController::IsProgressLoaded() ? GameController::GetProgress().Match3Level : -1;
    const std::string body = AppUtils::GetReportIssueMail(
        GameController::Instance()->GetCoins(), hasLoader ? LevelLoadController::Match3Type : Match3Type::Default,
        hasLoader ? LevelLoadController::LevelKey : "", level);
    AppUtils::SendEmail(KelpConstants::Deployment().MAIL_ISSUE_REPORT, TextOf("SettingsWindow.ReportIssueMail.Subject"),
                        body);
}

void UISettingsWindow::OnRateUsButtonClick()
{
    // The link opens whether or not analytics is running; only the tracking depends on it.
    OpenLink(KelpConstants::Deployment().appWord);
    if (AnalyticsController::HasInstance())
        AnalyticsController::TrackRateApp({"settings", "user"});
}

// Takes a short word, not an address: the redirect page's address is combined with that word and
// the value stored at opening. Before the first opening that value is still empty.
void UISettingsWindow::OpenLink(const std::string& target) const
{
    AppUtils::OpenLinkInNewTab(AppUtils::LinkFor(KelpConstants::Deployment().redirectUrl, target, chnName));
}
