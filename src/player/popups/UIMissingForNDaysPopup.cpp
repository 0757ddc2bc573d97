/*
 * Adds two things to the advertisement popup: its own label for coin tracking, and a tooltip that
 * follows some closings at random.
 */
#include "player/popups/UIMissingForNDaysPopup.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "player/gifts/GiftNode.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"
#include "ui/windows/UIPopupWindow.h"

using namespace engine;

ENGINE_TYPE(UIMissingForNDaysPopup, UIAdvertisementPopup);

void UIMissingForNDaysPopup::TrackCoinsAnalytics(const GiftNode& node)
{
    constexpr int OnReturn = 9;
    TrackCoins(node, OnReturn, {"missing_days", "location"});
}

void UIMissingForNDaysPopup::CloseWindow()
{
    // Goes straight to UIPopupWindow, so nothing that UIAdvertisementPopup may add to closing runs
    // here.
    UIPopupWindow::CloseWindow();
    // The tooltip needs a draw of exactly 0, so a larger frequency value makes it rarer.
    if (Random::Range(0, UIConstants::MISSING_N_DAYS_FREQUENCY) == 0)
        UIMainController::Instance()
            ->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION)
            ->OpenPopupMissingForNDaysTooltip([](const PopupCallbackParameters&) {});
}
