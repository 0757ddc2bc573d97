/*
 * Runs a rewarded video button from offer to reward. Activate decides whether the button is shown
 * or enabled, and may start a poll that looks again later. A click subscribes to the manager's
 * results and then starts the video. The result handler drops the subscriptions and Route passes
 * the outcome to the window behind the placement. The buttons share one request flag on the
 * manager, so at most one of their polls waits at a time, and the button that raised the flag has
 * to lower it.
 */
#include "shop/ads/UIAdvertisementButton.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "events/wheel/UITurnplateWindow.h"
#include "match3/screens/boosters/UIBuyBoosterWindow.h"
#include "match3/screens/endings/UIMovesDealWindow.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "player/StorageController.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/UIDailyRewardsWithWatchingAdsPopup.h"
#include "shop/ads/UIWatchAdBoosterPopup.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/iap/IAPHistory.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIAdvertisementButton, Component);

namespace {

constexpr char BombCountdownWindow[] = "OutOfMovesBombCountdown";
constexpr char RoutingError[] = "Error 需要分发回调 OnCompleteVideo 测试event通知回调 ";

Ref<AdvertisementManager> Ads()
{
    return AdvertisementManager::Instance();
}

/// A registered window of that name, as a `T`; never makes one.
template <class T>
Ref<T> Existing(const std::string& name)
{
    if (!UIMainController::HasInstance())
        return {};
    return UIMainController::Instance()->GetWindow(name).As<T>();
}

bool IsOpen(const Ref<UIBaseWindow>& window)
{
    return window && window->IsWindowVisible();
}

} // namespace

void UIAdvertisementButton::Describe(TypeBuilder<UIAdvertisementButton>& type)
{
    ENGINE_FIELDS(type, playType, button);
    ENGINE_METHODS(type, ActivateButton, interactiveButton, ActivateButtonFromLevelComplete,
                   UnRegisterOnRewardComplete);
    // The method is overloaded, so the cast is needed to pick the version without arguments.
    type.Method("OnShowButtonClick",
                static_cast<void (UIAdvertisementButton::*)()>(&UIAdvertisementButton::OnShowButtonClick));
    type.Method("OnShowButtonClickFromLevelComplete", &UIAdvertisementButton::OnShowButtonClickFromLevelComplete);
}

void UIAdvertisementButton::ActivateButton(bool enableChecking)
{
    Activate(enableChecking, Face::Visible);
}

void UIAdvertisementButton::ActivateButtonFromLevelComplete(bool enable)
{
    Activate(enable, Face::Interactable);
}

// Visible switches the button's whole object on or off; Interactable leaves the object as it is
// and only changes whether the button responds. Without a button this does nothing.
void UIAdvertisementButton::SetFace(Face face, bool on) const
{
    if (!button)
        return;
    if (face == Face::Visible)
        button->Owner()->SetActive(on);
    else
        button->interactable = on;
}

void UIAdvertisementButton::Activate(bool enableChecking, Face face)
{
    const auto ads = Ads();
    if (!ads)
        return SetFace(face, false);
    // Without a storage controller the player counts as one who has not paid, so the test for
    // payers below is skipped.
    const bool depositor =
        StorageController::HasInstance() && StorageController::Instance()->IAPHistory().IsDepositor();
    if (depositor && !ads->IsReadyByiAPUserCanWatch(playType))
        return SetFace(face, false);
    // The two answers are kept apart because the log at the end tells a missing video from a
    // closed offer.
    const bool limits = ads->IsReadyByWatchLimits(playType);
    const bool ready = ads->IsReadyRewardVideo(playType);
    // This button's own poll that is still waiting holds the request flag; a second one would end at once, and
    // stopping the first would leave the flag set for good.
    if (enableChecking && !(limits && ready) && !pollHoldsRequest) {
        StopRoutine(PollName);
        StartRoutine(face == Face::Visible ? CheckAdReadyRoutine() : CheckAdReadyRoutineFromLevelComplete(), PollName);
    }
    // The button takes the present answer at once, even when a poll has just been started; the
    // poll corrects it later. With watches left but no video, it is off now and is tested again
    // after PollSeconds.
    SetFace(face, limits && ready);
    if (limits && !ready)
        Log("因为加载不到广告原因，把这个广告点disactive了:{}", EnumName(playType));
    else if (!limits)
        Log("因为关卡&次数等原因，把这个广告点disactive了:{}", EnumName(playType));
}

// Unlike Activate, this skips the test for players who have paid and starts no poll, so a button
// hidden for want of a video waits for another call.
void UIAdvertisementButton::interactiveButton()
{
    const auto ads = Ads();
    const bool show = ads && ads->IsReadyByWatchLimits(playType) && ads->IsReadyRewardVideo(playType);
    SetFace(Face::Visible, show);
}

Routine UIAdvertisementButton::Poll(Face face)
{
    const auto ads = Ads();
    // Another button's poll is already waiting. This one gives up and does not test its button
    // again.
    if (!ads || ads->isRequestingRewardVideo)
        co_return;
    ads->isRequestingRewardVideo = true;
    pollHoldsRequest = true;
    // The answer is dropped on purpose: the call is made to ask for a video, and Activate reads
    // the result after the wait.
    ads->IsReadyRewardVideo(playType);
    co_await Seconds(PollSeconds);
    // Both flags go down before the button is tested again, so the request is free for other
    // buttons by then. Passing false to Activate keeps one poll from starting the next without
    // end.
    pollHoldsRequest = false;
    ads->isRequestingRewardVideo = false;
    Activate(false, face);
}

// The manager is not tested here, so callers must have made sure that it exists.
void UIAdvertisementButton::Subscribe(bool completeHandler)
{
    const auto ads = Ads();
    // Old handlers go first, so that a second click before any result does not leave a handler
    // registered twice and pay twice.
    UnsubscribeAll();
    // A quest refresh started by the plain click gets a handler that does not route. With
    // `completeHandler` false the general handler is used for every placement.
    if (completeHandler && playType == PlayType::OnDailyQuestRefresh)
        ads->OnRewardComplete.Add(this, &UIAdvertisementButton::OnCompleteVideoRefreshQuestOnMapScene);
    else
        ads->OnRewardComplete.Add(this, &UIAdvertisementButton::OnCompleteVideo);
    ads->OnRewardStatusInterrupted.Add(this, &UIAdvertisementButton::OnRewardVideoStatusInterruptedCallback);
}

void UIAdvertisementButton::UnsubscribeAll()
{
    const auto ads = Ads();
    if (!ads)
        return;
    // The complete handlers are all removed, whichever one Subscribe chose, so callers need not
    // remember the choice.
    ads->OnRewardComplete.Remove(this, &UIAdvertisementButton::OnCompleteVideo);
    ads->OnRewardComplete.Remove(this, &UIAdvertisementButton::OnCompleteVideoRandomRewardsOnMapScene);
    ads->OnRewardComplete.Remove(this, &UIAdvertisementButton::OnCompleteVideoRefreshQuestOnMapScene);
    ads->OnRewardStatusInterrupted.Remove(this, &UIAdvertisementButton::OnRewardVideoStatusInterruptedCallback);
}

void UIAdvertisementButton::OpenFailurePopup(Action onClosed)
{
    const auto popup =
        UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
    // With no popup there is no close to wait for, so the caller's action runs at once.
    if (!popup) {
        if (onClosed)
            onClosed();
        return;
    }
    popup->OpenPopupFailedToGetAd([onClosed = std::move(onClosed)](const PopupCallbackParameters&) {
        if (onClosed)
            onClosed();
    });
}

void UIAdvertisementButton::OnShowButtonClick()
{
    const auto ads = Ads();
    if (!ads)
        return;
    if (ads->IsReadyRewardVideo(playType)) {
        ActivateButton(true);
        // Handlers must be in place before Show, because a source may report its result from
        // within that call.
        Subscribe(true);
        ads->Show(playType);
        return;
    }
    ads->OnButtonClick(playType, false);
    // The popup can outlive the button, so the closure checks its reference before it touches any
    // member.
    OpenFailurePopup([self = Ref(this)] {
        if (!self)
            return;
        // The callback is taken out of the member before it runs. It therefore runs once, and a
        // new one stored while it runs is not wiped afterwards.
        Action callback = std::move(self->_callback);
        self->_callback = nullptr;
        if (callback)
            callback();
    });
}

void UIAdvertisementButton::OnShowButtonClick(const std::string& placement, Action callback)
{
    Log("{}", placement);
    OnShowButtonClick();
    _callback = std::move(callback);
}

void UIAdvertisementButton::OnShowButtonClickFromLevelComplete(const std::string& placement)
{
    Log("{}", placement);
    const auto ads = Ads();
    if (!ads)
        return;
    if (ads->IsReadyRewardVideo(playType)) {
        SetFace(Face::Interactable, false);
        ActivateButtonFromLevelComplete(true);
        // False selects the general handler, so the result goes through Route for every placement.
        Subscribe(false);
        ads->Show(playType);
        return;
    }
    OpenFailurePopup({});
}

void UIAdvertisementButton::OnCompleteVideo(PlayType)
{
    // Unsubscribing first ties one click to one result: a later video started elsewhere no longer
    // reaches this button.
    UnsubscribeAll();
    if (const auto ads = Ads())
        ads->TryResetWatchLimits();
    // The placement passed in is ignored; the button's own field picks the window.
    Route(playType, true);
}

void UIAdvertisementButton::OnCompleteVideoRandomRewardsOnMapScene(PlayType)
{
    UnsubscribeAll();
    if (const auto ads = Ads())
        ads->TryResetWatchLimits();
}

// Ends the subscription and updates the limits but hands nothing on, as Route has no window for a
// quest refresh either.
void UIAdvertisementButton::OnCompleteVideoRefreshQuestOnMapScene(PlayType)
{
    UnsubscribeAll();
    if (const auto ads = Ads())
        ads->TryResetWatchLimits();
}

void UIAdvertisementButton::OpenBoosterPopupAfterVideo() const
{
    const auto windows = UIMainController::Instance();
    const auto popup = windows->GetWindow<UIWatchAdBoosterPopup>(UIWatchAdBoosterPopup::NameId);
    const auto task = windows->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    const auto retry = windows->GetWindow<UITryLevelAgainWindow>(UIConstants::WINDOW_TRY_LEVEL_AGAIN);
    // The task window counts the videos left today; this one is gone from them.
    if (IsOpen(task))
        task->UpdateFreeBoosterVideo();
    if (!popup)
        return;
    // The task window wins when both are open. With neither open, the popup still opens, with
    // whatever data it already holds.
    if (IsOpen(task))
        popup->SetDataFromTaskWindow(true, task->currentChosenBoosterType);
    else if (IsOpen(retry))
        popup->SetDataFromTaskWindow(false, retry->currentChosenBoosterType);
    popup->OpenPopup([](const PopupCallbackParameters&) {}, false);
}

// A case that returns has dealt with the result; a case that breaks ends at the routing error in
// the log. A video closed early for OnTryAgainLevel is therefore logged, while for OnCakeShop the
// window is told false.
void UIAdvertisementButton::Route(PlayType p, bool success) const
{
    switch (p) {
    case PlayType::OnOutOfMoves:
        // The wheel's stop button and the countdown bomb's video button share this placement with the out-of-moves
        // window. A watched video goes to the one that is open; one closed early only to the bomb when it is open,
        // else to the wheel, for the out-of-moves window has nothing to undo.
        if (success) {
            if (const auto wheel = Existing<UITurnplateWindow>("Turnplate"); IsOpen(wheel))
                wheel->ButtonAdvertisementActionCallback(true);
            else if (const auto bomb = Existing<UIMovesDealWindow>(BombCountdownWindow); IsOpen(bomb))
                bomb->ButtonAdvertisementActionCallback(true);
            else if (const auto window = Existing<UIMovesDealWindow>(UIConstants::WINDOW_OUT_OF_MOVES))
                window->ButtonAdvertisementActionCallback(true);
        } else if (const auto bomb = Existing<UIMovesDealWindow>(BombCountdownWindow); IsOpen(bomb)) {
            // The bomb has to be open to be told, but the wheel below only has to exist.
            bomb->ButtonAdvertisementActionCallback(false);
        } else if (const auto wheel = Existing<UITurnplateWindow>("Turnplate")) {
            wheel->ButtonAdvertisementActionCallback(false);
        }
        return;
    // Both placements pay with a booster, and the popup finds out for itself which of the two
    // windows is open.
    case PlayType::OnTryAgainLevel:
    case PlayType::OnTaskWindowFreeBooster:
        if (success)
            return OpenBoosterPopupAfterVideo();
        break;
    case PlayType::OnTaskPanelFreeMovesX3:
        if (!success)
            break;
        if (const auto popup =
                UIMainController::Instance()->GetWindow<UIWatchAdBoosterPopup>(UIWatchAdBoosterPopup::NameId)) {
            popup->SetData(1);
            popup->OpenPopup([](const PopupCallbackParameters&) {}, false);
        }
        return;
    case PlayType::OnMapSceneRandomRewards:
        if (const auto window = Existing<UIDailyRewardsWithWatchingAdsPopup>("DailyRewardsWithWatchingAds"))
            window->ButtonGetTVActionCallback(success);
        return;
    // The outcome is not passed on: the manager gets the same call for a video watched or closed
    // early.
    case PlayType::OnForceShowAdAfterLevel:
        if (const auto ads = Ads())
            ads->ButtonAdvertisementActionCallback();
        return;
    case PlayType::OnLevelCompleteChestAdx2:
        if (!success)
            break;
        if (const auto window = Existing<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId))
            window->ButtonChestAdx2AdvertisementActionCallback(true);
        return;
    case PlayType::OnCakeShop:
        if (const auto window = Existing<UIBankShopPopup>(UIBankShopPopup::NameId))
            window->ButtonGetTVActionCallback(success);
        return;
    case PlayType::OnBuyBoosterPopup:
        if (const auto window = Existing<UIBuyBoosterWindow>(UIConstants::WINDOW_BUY_BOOSTER))
            window->ButtonGetTVActionCallback(success);
        return;
    case PlayType::OnLevelCompleteCoinAd:
    case PlayType::OnLevelCompleteChestAd:
        // No video of the level-complete window pays anything yet.
        Existing<UIBaseWindow>(UIConstants::WINDOW_COMPLETE_LEVEL);
        return;
    // A watched video needs no window here, so only an early close goes on to the log.
    case PlayType::OnMatch3SceneRandomBooster:
        if (success)
            return;
        break;
    // These have no window to tell, whatever the outcome, and return so that they are not logged
    // as errors.
    case PlayType::OnGetMoreLives:
    case PlayType::OnMatch3SceneAddMoves:
    case PlayType::OnDailyQuestRefresh: return;
    // Reached by placements without a case, such as OnScene and OnLevelCompleteDoubleRewards. A
    // new placement that is not added above ends here too, and its window hears nothing.
    default: break;
    }
    Log("{}", RoutingError);
}

void UIAdvertisementButton::OnRewardVideoStatusInterruptedCallback(PlayType p)
{
    // Dropped before routing, so that the window's reaction cannot meet handlers left over from
    // this video.
    UnsubscribeAll();
    Route(p, false);
}

// Also runs whenever the component is disabled, so a video that ends after that no longer reaches
// this button.
void UIAdvertisementButton::UnRegisterOnRewardComplete()
{
    const auto ads = Ads();
    if (!ads)
        return;
    UnsubscribeAll();
    // A stopped poll never gets to the lines that lower its flags, which is why they are lowered
    // here. If another button's poll raised the request flag, `pollHoldsRequest` is false and the
    // flag stays up.
    StopRoutine(PollName);
    if (pollHoldsRequest) {
        // A poll that ends early must not keep every later poll waiting.
        pollHoldsRequest = false;
        ads->isRequestingRewardVideo = false;
    }
}
