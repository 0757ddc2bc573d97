/*
 * Shows the countdown to the end of the star tournament and swaps places with the tournament
 * window. Opening the popup closes that window and closing it opens that window again, each step
 * skipped when the window is not found. The countdown is set up once in OnStart from the social
 * controller's state, and from then on the updater refreshes the text.
 */
#include "events/tournaments/UIStarEventInfoPopup.h"

#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "social/KelpSocialController.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr float Tick = 1;

Ref<UIEventStarTournament> Tournament()
{
    return UIMainController::Instance()->GetWindow<UIEventStarTournament>(UIEventStarTournament::NameId);
}

} // namespace

ENGINE_TYPE(UIStarEventInfoPopup, UIPopupWindow);

void UIStarEventInfoPopup::Describe(TypeBuilder<UIStarEventInfoPopup>& type)
{
    ENGINE_REQUIRED(type, _coundownText, _tourTimeTimer);
    ENGINE_METHODS(type, OnClickPlayButton);
}

std::string UIStarEventInfoPopup::LongTime(std::int64_t seconds)
{
    // The sign is dropped, so a negative span reads like a positive one. Hours are not wrapped
    // into days: 93909 seconds give 26 hours, 1565 % 60 = 5 minutes and 9 seconds, "26:05:09".
    seconds = std::abs(seconds);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void UIStarEventInfoPopup::OpenWindowInQueue()
{
    if (const auto town = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>())
        town->HideHUD(true);
    UIPopupWindow::OpenWindowInQueue();
}

void UIStarEventInfoPopup::CloseWindow()
{
    if (const Ref<UIEventStarTournament> tournament = Tournament())
        tournament->OpenPopup();
    UIPopupWindow::CloseWindow();
}

void UIStarEventInfoPopup::CreateWindow()
{
    UIPopupWindow::CreateWindow();
}

void UIStarEventInfoPopup::OpenPopup()
{
    if (const Ref<UIEventStarTournament> tournament = Tournament())
        tournament->CloseWindow();
    UIPopupWindow::OpenPopup();
}

void UIStarEventInfoPopup::OnStart()
{
    UpdateStarTourCountDownIcon();
}

void UIStarEventInfoPopup::OnClickPlayButton()
{
    // Closing comes first and also reopens the tournament window, so the task window is asked for
    // after both.
    CloseWindow();
    GameController::Instance()->TryOpenMatch3TaskWindow();
}

void UIStarEventInfoPopup::UpdateStarTourCountDownIcon()
{
    const SocialEventState state = KelpSocialController::HasInstance()
                                       ? KelpSocialController::Instance()->StarTourEventState
                                       : SocialEventState::None;
    // Without a controller the state counts as None, so the popup shows the finished text and runs
    // no updater.
    if (state == SocialEventState::None || state == SocialEventState::Finished) {
        Log(" Star Tour  SocialEventState.None");
        _tourTimeTimer->StopUpdater();
        _coundownText->SetText(Language::Get("Countdown.finished"));
        return;
    }
    // The updater keeps this callback, so each run checks that the popup and the controller still
    // exist. The end time is read anew each time, so a changed end shows at the next tick.
    const auto tick = [self = Ref(this)] {
        if (!self || !KelpSocialController::HasInstance())
            return;
        const std::int64_t end = KelpSocialController::Instance()->StarTournamentCountDownEndTime;
        self->_coundownText->SetText(LongTime(end - DateTimeUtils::GetCurrentTime()));
    };
    _tourTimeTimer->StartUpdater(tick, Tick);
    // The time shows at once; the first tick comes a second later.
    tick();
}
