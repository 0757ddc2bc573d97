/*
 * Declares a window whose controls are references filled in from outside and whose public handlers
 * are mostly bound by name through Describe. The private update methods each refresh one control
 * from the current state, so they can be called at any time once the references are set.
 */
#pragma once

#include "content/localization/ILocalize.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

namespace engine {
class Toggle;
}
namespace platform {
struct FacebookResult;
}

/// The settings tab: the switches, the language, the player's accounts and id, and the ways to reach the makers.
class UISettingsWindow : public UIBaseWindow, public ILocalize {
public:
    static void Describe(TypeBuilder<UISettingsWindow>& type);

    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override;
    // Also called by OpenWindow, so it must not assume that the language has really changed.
    void OnLanguageSwitch() override;
    // Covers a window destroyed without being closed first, whose login handler would otherwise
    // outlive it.
    void OnDestroy() override { StopAwaitingLogin(); }

    void OnSwitchMusic(bool isOn);
    void OnSwitchSound(bool isOn);
    void OnSwitchVibrate(bool isOn);
    void OnSwitchPushEnable(bool isOn);
    // Only reveals the menu; OpenWindow hides it again.
    void OnSwitchLanguage() { languageMenu->SetActive(true); }

    void ClickFbButtonAction();
    void ClickGpButtonAction();
    void ClickAppleButtonAction() {}
    void OnGameCenterRankClick();
    void OnGameCenterAchieveClick();
    void ProfilePhotoCallback(const platform::FacebookResult& result);

    void OnAboutClick();
    void OnGetFbIdButtonClick();
    void OnSharingRewardClick();
    void OnShareButtonClick();
    void OnReportIssueButtonClick();
    void OnRateUsButtonClick();
    // The word is a target for the redirect page, not an address.
    void OnVisitFacebookButtonClick() { OpenLink("facebook"); }
    void OnVisitYoutubeButtonClick() { OpenLink("youtube"); }
    void OnVisitInstagramButtonClick() { OpenLink("instgram"); }
    void OnVisitTwitterButtonClick() { OpenLink("twitter"); }

protected:
    void CreateWindow() override;

private:
    void UpdatePushText();
    void UpdateLanguageCodeText();
    void UpdateFacebookButton();
    void UpdateGpButton();
    void UpdateShareButton();
    void FbLoginCallBack(bool success);
    void StopAwaitingLogin();
    void OpenLink(const std::string& target) const;

    Ref<engine::Toggle> _musicToggle, _soundToggle, _vibrateToggle, _pushEnableToggle;
    Ref<engine::Text> _pushEnableText, _languageCodeTextElement, _fbButtonText, buildVersion;
    Ref<SceneObject> languageMenu, _gpButton, testButton, rankButton, achievementButton;
    // Read anew at each opening and used by OpenLink.
    std::string chnName;
    // True from the moment a login handler is added until StopAwaitingLogin removes it.
    bool _fbCallBackIsSetted = false;
    std::vector<std::string> _languages;
};
