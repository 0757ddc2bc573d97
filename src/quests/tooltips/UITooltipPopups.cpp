/*
 * The popups turn a button press into a lasting answer: they open a link or switch notifications,
 * then close with a result of accepted or denied. Rating and following are also noted in the
 * player's progress, from which TooltipsController::Init learns not to ask again. The rating and
 * notification popups report to the analytics as well.
 */
#include "quests/tooltips/UITooltipPopups.h"

#include "analytics/AnalyticsController.h"
#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "shop/iap/IAPHistory.h"

ENGINE_TYPE(UIRateUsPopup, UIPopupWindow);
ENGINE_TYPE(UIPushEnablePopup, UIPopupWindow);
ENGINE_TYPE(UIFollowUsPopup, UIPopupWindow);

void UIRateUsPopup::Describe(TypeBuilder<UIRateUsPopup>& type)
{
    ENGINE_METHODS(type, RateUsAction);
}

// Has to be called before the rate button is pressed. The popup keeps both texts, so a later
// opening without this call would report the earlier ones.
void UIRateUsPopup::SetScreenSource(const std::string& source, const std::string& trigger)
{
    screenSource = source;
    triggeredBy = trigger;
}

void UIRateUsPopup::OpenWindowInQueue()
{
    UIPopupWindow::OpenWindowInQueue();
    if (GameController::HasInstance())
        GameController::Instance()->HideGameUIHud();
}

void UIRateUsPopup::RateUsAction()
{
    // The configured link must end where the package name can follow and must already have begun
    // its query, as "&chn=" continues one.
    AppUtils::OpenLinkInNewTab(KelpConstants::Deployment().LINK_RATE_US_GOOGLE_PLAY + AppUtils::GetpkgName() +
                               "&chn=" + AppUtils::GetCHN());
    if (AnalyticsController::HasInstance())
        AnalyticsController::TrackRateApp({screenSource, triggeredBy});
    // The flag records the press of the button; whether the player then leaves a rating is not
    // known here.
    GameController::GetProgress().EverRatedUs = true;
    CloseWindow({.CallbackType = PopupCallbackType::Accepted});
}

void UIPushEnablePopup::Describe(TypeBuilder<UIPushEnablePopup>& type)
{
    ENGINE_METHODS(type, EnablePushNotifications, DisablePushNotifications);
}

void UIPushEnablePopup::EnablePushNotifications()
{
    GameController::EnablePushNotifications();
    CloseWindow({.CallbackType = PopupCallbackType::Accepted});
    // The answer is tracked after closing, which works because TrackAnswer is static and uses
    // nothing of the popup.
    TrackAnswer(true);
}

void UIPushEnablePopup::DisablePushNotifications()
{
    GameController::DisablePushNotifications();
    CloseWindow({.CallbackType = PopupCallbackType::Denied});
    TrackAnswer(false);
}

void UIPushEnablePopup::TrackAnswer(bool accepted)
{
    // Needs a living StorageController, whose purchase history tells whether the player has paid.
    AnalyticsController::TrackPushPopup(accepted, GameController::GetProgress().Match3Level,
                                        StorageController::Instance()->IAPHistory().IsDepositor());
}

void UIFollowUsPopup::Describe(TypeBuilder<UIFollowUsPopup>& type)
{
    ENGINE_METHODS(type, FollowButtonAction);
}

void UIFollowUsPopup::FollowButtonAction()
{
    AppUtils::OpenLinkInNewTab(KelpConstants::Deployment().LINK_FACEBOOK, true);
    GameController::GetProgress().EverFollowUs = true;
    CloseWindow({.CallbackType = PopupCallbackType::Accepted});
}
