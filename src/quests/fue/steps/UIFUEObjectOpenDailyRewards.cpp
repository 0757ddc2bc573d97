/*
 * Leads from the town's daily rewards button into the rewards popup and on to its video button.
 * Opening puts the first hole in place and guards the town screen; the icon tap opens the popup
 * and, after a short delay, the second stage follows. Both the get button and the close button end
 * in OnClickCloseButton, which undoes what the earlier steps changed.
 */
#include "quests/fue/steps/UIFUEObjectOpenDailyRewards.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/UIGameWindow.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "shop/ads/UIDailyRewardsWithWatchingAdsPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr char DailyRewardsPopup[] = "DailyRewardsWithWatchingAds";
/// Lets the popup come in before the second hole goes onto it.
constexpr float PopupOpening = 0.5f;

} // namespace

ENGINE_TYPE(UIFUEObjectOpenDailyRewards, UIFUEObject);

void UIFUEObjectOpenDailyRewards::Describe(TypeBuilder<UIFUEObjectOpenDailyRewards>& type)
{
    ENGINE_FIELDS(type, st1Transform, st2Transform, npcBookClickTrigger, FueShowTime, isBubbleFlip_st1,
                  isBubbleFlip_st2);
    ENGINE_METHODS(type, OnDailyRewardsIconClicked, OnGetButtonClicked, OnClickCloseButton);
}

void UIFUEObjectOpenDailyRewards::FollowPopupMask()
{
    // Copies the world position at this moment only, so it has to be called again once the popup
    // has moved.
    if (dailyRewardsWithWatchingAdsPopup && dailyRewardsWithWatchingAdsPopup->maskTransform && st2Transform)
        st2Transform->SetWorldPosition(dailyRewardsWithWatchingAdsPopup->maskTransform->Owner()->WorldPosition());
}

void UIFUEObjectOpenDailyRewards::OnOpen(Ref<UIGameFUEWindow> window)
{
    fueWindow = window;
    const Ref<UIMainController> windows = UIMainController::Instance();
    gameui = windows->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    dailyRewardsWithWatchingAdsPopup = windows->GetWindow<UIDailyRewardsWithWatchingAdsPopup>(DailyRewardsPopup);
    FollowPopupMask();
    // The base opening is not called here, so the window is stored and the first stage is started
    // by hand.
    _fueWindow = window;
    PlaceHole(0, st1Transform);
    TurnBubble(isBubbleFlip_st1);
    SwitchStage(0);
    GuardWindow(gameui, true);
}

void UIFUEObjectOpenDailyRewards::OnDailyRewardsIconClicked()
{
    Log("fue OnOpenDailyQuestButtonClick");
    if (dailyRewardsWithWatchingAdsPopup) {
        dailyRewardsWithWatchingAdsPopup->OpenWindow();
        // The popup's own finger is hidden while the tutorial points; OnClickCloseButton shows it
        // again.
        if (dailyRewardsWithWatchingAdsPopup->finger)
            dailyRewardsWithWatchingAdsPopup->finger->SetActive(false);
    }
    // The second stage comes 0.5 seconds later, whether or not there is a popup.
    CallLater(PopupOpening, [this] { SwitchToFirstStage(); });
}

void UIFUEObjectOpenDailyRewards::SwitchToFirstStage()
{
    // Repeated because the popup may have stood elsewhere when the tutorial opened. It must come
    // before PlaceHole, which reads st2Transform.
    FollowPopupMask();
    Log("fue OnOpenDailyQuestButtonClick SwitchToFirstStage ");
    PlaceHole(1, st2Transform);
    TurnBubble(isBubbleFlip_st2);
    SwitchStage(1);
}

void UIFUEObjectOpenDailyRewards::OnGetButtonClicked()
{
    const Ref<SceneObject> watch =
        dailyRewardsWithWatchingAdsPopup ? dailyRewardsWithWatchingAdsPopup->getTVButton : nullptr;
    // A missing popup, button or component only skips the video; the tutorial closes all the same.
    if (const Ref<UIAdvertisementButton> video = watch ? watch->GetComponent<UIAdvertisementButton>() : nullptr)
        video->OnShowButtonClick(DailyRewardsPopup, [] {});
    OnClickCloseButton();
}

void UIFUEObjectOpenDailyRewards::OnClickCloseButton()
{
    Log("fue onButtonCloseClick");
    // Stands outside the check below, so the finger comes back even when CompleteWhileVisible
    // returns false.
    if (dailyRewardsWithWatchingAdsPopup && dailyRewardsWithWatchingAdsPopup->finger)
        dailyRewardsWithWatchingAdsPopup->finger->SetActive(true);
    if (CompleteWhileVisible())
        GuardWindow(gameui, false);
}
