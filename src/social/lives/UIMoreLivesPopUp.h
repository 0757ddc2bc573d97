#pragma once

#include "core/GameEventArgs.h"
#include "social/inbox/RequestInfo.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

#include <memory>

class UINotificationsPanel;
class UIHeartsNotificationElement;
class UIUpdater;

/// Offers ways to more lives: a full refill for coins, the bank when coins are short, the lives inbox, and up to five
/// lives that clan members sent.
class UIMoreLivesPopUp : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIMoreLivesPopUp>& type);

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenPopup;
    void OpenWindow() override;
    void CloseWindow() override;
    virtual void OnClickUseFreeLivesButton();
    virtual void OnClickFreeLivesButton();

    void OnClickBuyMoreLivesButton();
    void GotoShopButtonAction();
    void CloseByButton();
    void SwitchButtonFromMapScene();
    void CheckLivesInMailFromTryLevelAgainWindow();
    void OnGotMailsRequestsFromTryLevelAgainWindow(bool error,
                                                   const std::vector<std::shared_ptr<RequestInfo>>& livesListFromSrv);
    void ProcessAtMostFiveLivesInMailbox();
    void OnHeartsChanged(const ValueChangedArgs<int>& args);
    void UpdateCoinText();
    /// "hh:mm:ss" to the next life.
    static std::string GetHeartRecoveryTimeLeftString();

    /// "FF614FFF".
    Color redCoinColor = Color::FromBytes(0xFF, 0x61, 0x4F, 0xFF);
    Ref<SceneObject> window_base;
    std::vector<std::shared_ptr<RequestInfo>> MailLists;
    Ref<UINotificationsPanel> notificationsPanel;
    Ref<SceneObject> _timerDescriptionText;
    Ref<engine::Text> _timerText;
    Ref<UIUpdater> _timerUpdater;
    Ref<engine::Text> _coinsText;
    Ref<engine::Text> heartsCountTextElement;
    int _heartPrice = 0;
    Ref<SceneObject> yellowUseFreeLivesButton, blueFreeLivesButton;
    bool showMapSceneBottomHud = true;
    Ref<UIHeartsNotificationElement> HeartsNotiOnFreeButton, HeartsNotiOnUseButton;
};

/// Tells that the lives are full, or how long infinite lives last.
class UILivesPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UILivesPopup>& type);

    using UIPopupWindow::CloseWindow;
    void OpenWindow() override;
    void CloseWindow() override;
    virtual void SendLives();
    virtual void AskForLives();

    void OnClickCloseButton();
    void OnClickClanButton();
    void OnInfinityLivesChanged(bool isInfinityLives);
    static std::string GetInfinityLivesTimeLeftString();
    /// "hh:mm:ss", or "mm:ss" while under an hour; whole days are not shown.
    static std::string GetTimeFormat(int seconds);

    Ref<engine::Text> mainText, windowTitleText;
    Ref<SceneObject> infinityIcon, infinityTimePanel;
    Ref<engine::Text> infinityTimerText;
    Ref<SceneObject> heartsCountTextElement;
    Ref<UIUpdater> livesTimer;
    Ref<SceneObject> heartPS;
};
