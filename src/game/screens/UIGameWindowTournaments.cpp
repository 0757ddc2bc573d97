/*
 * Drives the star and clan tournament icons of the game window and the popups behind them. Event
 * states come from KelpSocialController and the level and member limits from the game's settings.
 * A click opens a pre-warm popup or the tournament window and hides the HUD; the popup's result
 * comes back through a callback that can restore the HUD, enrol the player or explain what is
 * still missing. CollectStarsAmount plays the gain of stars while ShowRankChange moves the rank,
 * which starTourRank counts from zero, with -1 for none.
 */
#include "game/screens/UIGameWindow.h"

#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "events/tournaments/UIEventClanTournament.h"
#include "events/tournaments/UIEventPreWarmPopup.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "player/ProgressData.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr float Tick = 1;
constexpr float StarCollectSeconds = 1.5f;
// Together with the count this ends at 1.3 seconds, within the 1.5 seconds for which
// CollectStarsAmount shows its animation.
constexpr float RankCountDelay = 1;
constexpr float RankCountSeconds = 0.3f;
/// From a rank below this one the number jumps.
constexpr int LastCountedRank = 50;

// The alert's title styles.
constexpr int StarAlertStyle = 0;
constexpr int ClanAlertStyle = 1;

const GameSettings& Settings()
{
    return *GameController::Instance()->GameSettings();
}

KelpSocialController& Social()
{
    return *KelpSocialController::Instance();
}

bool HasReached(int level)
{
    return GameController::GetProgress().MaxMatch3Level >= level;
}

// Negative once the time has passed, so callers settle the sign before formatting. The difference
// is taken in 64 bits and only then narrowed.
int SecondsUntil(std::int64_t unixTime)
{
    return static_cast<int>(unixTime - DateTimeUtils::GetCurrentTime());
}

// Puts the figure into the localized description. Without an alert window nothing opens and
// onClosed is not called.
void OpenAlert(const std::string& descriptionKey, int figure, int style, PopupCallback onClosed)
{
    AlertPopupParameters alert{.TitleText = Language::Get("event.InformationTitle", "Social"),
                               .DescriptionText = Format(Language::Get(descriptionKey, "Social"), figure),
                               .TemplateType = style,
                               .ShowButtonAccept = true};
    const auto popup = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    if (!popup)
        return;
    popup->SetData(alert);
    popup->OpenPopup(std::move(onClosed));
}

} // namespace

// Binds a method as a popup callback. The reference is tested when the result arrives, not when
// the popup opens, so a window gone by then is left alone.
PopupCallback UIGameWindow::Handler(void (UIGameWindow::*method)(PopupCallbackParameters))
{
    return [self = Ref(this), method](PopupCallbackParameters result) {
        if (self)
            ((*self).*method)(std::move(result));
    };
}

void UIGameWindow::UpdateStarTourIcon(int)
{
    const SocialEventState state = Social().StarTourEventState;
    const bool isShown = HasReached(Settings().StarTourAttendLevelLeast) && state != SocialEventState::None &&
                         state != SocialEventState::PreOpenCountDown;
    StarTourIcon->SetActive(isShown);
    if (!isShown)
        return;
    // A starTourRank of 4 is shown as "5". Without a rank, -1 writes "0", which ShowRankChange
    // later takes as no place to count from.
    StarTourRankText->SetText(std::to_string(starTourRank + 1));
    if (starTourRank != -1)
        StarTourRankText->Owner()->SetActive(true);
    if (GameController::GetProgress().StarEventTour == SocialEventState::Finished)
        StarTourTimeText->SetText(Language::Get("Countdown.finished"));
    const auto tick = [this] {
        const int seconds = std::abs(SecondsUntil(Social().StarTournamentCountDownEndTime));
        StarTourTimeText->SetText(UIAnimationAssistant::GetTimeFormatInLongString(seconds));
    };
    StarTourTimeTimer->StartUpdater(tick, Tick);
}

void UIGameWindow::UpdateClanTourIcon()
{
    const SocialEventState state = Social().ClanTourEventState;
    const bool isShown = HasReached(Settings().ClanTourAttendLevelLeast) && state != SocialEventState::None;
    ClanTourIcon->SetActive(isShown);
    if (!isShown)
        return;
    // Stopped before the state is looked at, or an older countdown would write over the finished
    // text.
    ClanTourTimeTimer->StopUpdater();
    if (state == SocialEventState::Finished)
        return ClanTourTimeText->SetText("Finished");
    const auto tick = [this] {
        const int seconds = std::max(SecondsUntil(Social().ClanTournamentCountDownEndTime), 0);
        ClanTourTimeText->SetText(UIAnimationAssistant::GetTimeFormatDailyAutoHour(seconds));
    };
    ClanTourTimeTimer->StartUpdater(tick, Tick);
}

void UIGameWindow::StarTourRankReset()
{
    StarTourRankText->Owner()->SetActive(false);
}

void UIGameWindow::OnClickStarTournament(bool)
{
    // The player's own state picks the window, while the tournament window is given the event's
    // state.
    const SocialEventState own = GameController::GetProgress().StarEventTour;
    const PopupCallback onClosed = Handler(&UIGameWindow::OnCloseDefaultPopupWindow);
    if (own == SocialEventState::Opening || own == SocialEventState::Finished) {
        if (const auto popup = Destination<UIEventStarTournament>(UIEventStarTournament::NameId)) {
            // Hidden only once there is a popup to open, since its closing is what brings the
            // controls back.
            HideHUD(true);
            popup->SetData(Social().StarTourEventState);
            popup->OpenPopup(onClosed, false);
        }
    } else if (const auto popup = Destination<UIEventPreWarmPopup>(UIEventPreWarmPopup::NameId)) {
        HideHUD(true);
        popup->SetData(onClosed, {SocialEventType::startournament, false}, false);
        popup->OpenPopup(onClosed, false);
    }
}

// Accepting enrols from StarTourAttendLevelLeast on; below it an alert names the level needed.
// Results other than these three change nothing here.
void UIGameWindow::OnStarTourPreWarmPopupClosed(PopupCallbackParameters result)
{
    if (result.CallbackType == PopupCallbackType::Accepted)
        HasReached(Settings().StarTourAttendLevelLeast) ? EnrollStarTour() : ReachLevelToAttendStarTournament();
    else if (result.CallbackType == PopupCallbackType::Skip)
        ShowHUD(false);
    else if (result.CallbackType == PopupCallbackType::PlayOn)
        GameController::Instance()->TryOpenMatch3TaskWindow();
}

void UIGameWindow::EnrollStarTourPopup()
{
    if (HasReached(Settings().StarTourAttendLevelLeast))
        EnrollStarTour();
}

void UIGameWindow::EnrollStarTour()
{
    KelpSocialController::EnrollInTour(RemoteTriggerType::EnrollStarTour);
}

// The alert's result is ignored, so however it is closed, OnStartMatch3ButtonClick follows.
void UIGameWindow::ReachLevelToAttendStarTournament()
{
    OpenAlert("event.StarEventDescNeedHigherLevel", Settings().StarTourAttendLevelLeast, StarAlertStyle,
              [self = Ref(this)](const PopupCallbackParameters&) { self->OnStartMatch3ButtonClick(); });
}

void UIGameWindow::OnClickClanTournament()
{
    const SocialEventState state = Social().ClanTourEventState;
    const bool isEnrolled = Social().ClanTournamentEnrolledThisWeek;
    // An open event not yet joined this week goes to the pre-warm popup; one already joined falls
    // through to the tournament window. Before the opening the popup is chosen in both cases, and
    // its flag then equals isEnrolled.
    const bool asksToEnrol = state == SocialEventState::Opening && !isEnrolled;
    if (asksToEnrol || state == SocialEventState::PreOpenCountDown) {
        if (const auto popup = Destination<UIEventPreWarmPopup>(UIEventPreWarmPopup::NameId)) {
            HideHUD(true);
            popup->SetData(Handler(&UIGameWindow::OnClanTourPreWarmPopupClosed),
                           {SocialEventType::clantournament, asksToEnrol || isEnrolled}, false);
        }
    } else if (const auto popup = Destination<UIEventClanTournament>(UIEventClanTournament::NameId)) {
        HideHUD(true);
        popup->SetData(state);
        popup->OpenPopup(Handler(&UIGameWindow::OnCloseDefaultPopupWindow), false);
    }
}

void UIGameWindow::OnClanTourPreWarmPopupClosed(PopupCallbackParameters result)
{
    // Done before the result is looked at, because declining must give back the hidden controls
    // too.
    ShowHUD(false);
    if (result.CallbackType != PopupCallbackType::Accepted)
        return;
    const KelpSocialController& social = Social();
    // This test has to come first, as the next one dereferences MyClanInfoS. An absent tag and an
    // empty one both count as no clan.
    if (social.MyClanTag().value_or("").empty() || !social.MyClanInfoS)
        JoinAClanToAttendClanTournament();
    else if (social.MyClanInfoS->member < Settings().ClanTourAttendMemberLeast)
        InviteMoreMemberToAttendClanTournament();
    else if (social.ClanTourEventState != SocialEventState::Finished)
        KelpSocialController::EnrollInTour(RemoteTriggerType::EnrollClanTour);
}

void UIGameWindow::JoinAClanToAttendClanTournament()
{
    OpenClanAlert("event.ClanEventDescNoClan");
}

void UIGameWindow::InviteMoreMemberToAttendClanTournament()
{
    OpenClanAlert("event.ClanEventDescNeedMoreMember");
}

// Both texts get the member minimum as their figure, and closing the alert leads to OnClickMyClan.
void UIGameWindow::OpenClanAlert(const std::string& descriptionKey)
{
    OpenAlert(descriptionKey, Settings().ClanTourAttendMemberLeast, ClanAlertStyle,
              [self = Ref(this)](const PopupCallbackParameters&) { self->OnClickMyClan(); });
}

void UIGameWindow::OnCloseDefaultPopupWindow(PopupCallbackParameters result)
{
    // The tournament windows hid the town's controls; however they were left, short of playing on, they come back,
    // or the town would have nothing left to press.
    if (result.CallbackType == PopupCallbackType::PlayOn)
        GameController::Instance()->TryOpenMatch3TaskWindow();
    else
        ShowHUD(false);
}

Routine UIGameWindow::CollectStarsAmount(int starCount)
{
    // Lights the first starCount stars. A count above their number lights them all, and the text
    // below still gives the full amount.
    for (int star = 0; star < std::ssize(collectStars); ++star)
        collectStars[star]->SetActive(star < starCount);
    starTourCollectAnim->SetActive(true);
    starTourIconImage->SetActive(false);
    starCollectCount->SetText("+" + NumberTexts::Amount(starCount));
    ShowRankChange();
    co_await Seconds(StarCollectSeconds);
    starTourCollectAnim->SetActive(false);
    starTourIconImage->SetActive(true);
}

void UIGameWindow::ShowRankChange()
{
    if (starTourRank == -1 || GameController::GetProgress().StarEventTour == SocialEventState::Finished)
        return StarTourRankReset();
    // Counting starts from the rank on display, so the text must not have been given the new one
    // before. With "12" shown and starTourRank at 7 it runs from 12 to 8. Text that is no number
    // becomes 0 and, like a rank past 50, makes the number jump.
    const int shown = TryParseInt(StarTourRankText->GetText()).value_or(0);
    StarTourRankText->Owner()->SetActive(true);
    if (shown < 1 || shown > LastCountedRank)
        return StarTourRankText->SetText(std::to_string(starTourRank + 1));
    Tweens::Value(StarTourRankText, static_cast<float>(shown), static_cast<float>(starTourRank + 1), RankCountSeconds,
                  [text = StarTourRankText](float rank) { text->SetText(std::to_string(std::lround(rank))); })
        .SetDelay(RankCountDelay);
}
