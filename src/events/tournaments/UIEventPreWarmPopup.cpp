/*
 * Fills and runs the popup that announces a star or clan tournament. SetData comes first: it
 * stores the callback, picks art and text by the tournament's number, starts the countdown and
 * opens the window, which OpenPopup can then open again. The automatic form goes on to
 * StartWarmUp, which locks the buttons while CollectStarAnim fills a star and hands over to the
 * rewards popup. The action given to that popup skips this one and enters the star tournament. Two
 * flags link the steps: queuedOpening carries a warm-up across the window queue, and warmUpPaid
 * tells that the reward was paid ahead.
 */
#include "events/tournaments/UIEventPreWarmPopup.h"

#include "content/localization/Language.h"
#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "events/tournaments/TournamentWindows.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/popups/UIShowWatchAdsRewardsPopup.h"
#include "social/KelpSocialController.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using TournamentWindows::Social;
using TournamentWindows::Town;

namespace {

constexpr float Tick = 1;
constexpr float BeforeStar = 1, StarSeconds = 1;
constexpr char Sheet[] = "Social";
// StartWarmUp stops and starts the routine under this one name, which is what keeps two warm-ups
// from running together.
constexpr char WarmUpRoutine[] = "CollectStarAnim";

// Gives null for an index outside the list, so a template with fewer entries than tournament types
// is tolerated. The pointer leads into the list and must not outlive a change to it.
template <class T>
const T* At(const std::vector<T>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// Leaves the picture as it was when the image or the sprite for this index is missing.
void SetSprite(const Ref<Image>& image, const std::vector<Asset<Sprite>>& sprites, int index)
{
    if (const auto* sprite = At(sprites, index); image && sprite)
        image->SetSprite(*sprite);
}

// A missing key gives an empty text, which clears the label instead of leaving the text of an
// earlier tournament.
std::string KeyText(const std::vector<std::string>& keys, int index)
{
    const std::string* key = At(keys, index);
    return key ? Language::Get(*key, Sheet) : std::string();
}

} // namespace

ENGINE_TYPE(UIEventPreWarmPopup, UIPopupWindow);

void UIEventPreWarmPopup::Describe(TypeBuilder<UIEventPreWarmPopup>& type)
{
    ENGINE_FIELDS(type, isAuto, isEnrolled, AcceptBtn, CloseBtn, collectStarSlider, collectStarCountText,
                  AlreadyEnrolledDescriptionStr, _coundownText, _tourTimeTimer, Description, DescriptionStr,
                  _panelBackgroundSp, _panelBannerSp, _titleSp, Descriptionenroll, _panelBackground, _panelBanner,
                  _EnrollSp, _title, textStyleArr, LocalizedTextStyleComponent, _lostConnectionBlock, _waitBlock);
    ENGINE_METHODS(type, OnSkipButtonClick, OnAttendButtonClick);
}

void UIEventPreWarmPopup::SetData(PopupCallback callback, EventPreWarmPopupParameters parameters, bool automatic)
{
    _callback = std::move(callback);
    isAuto = automatic;
    // The number indexes the art, text and style lists, so their order must follow the enum: 0 is
    // the star tournament, 1 the clan tournament.
    const int type = static_cast<int>(parameters.socialEventType);
    const KelpSocialController* social = Social();

    if (_lostConnectionBlock)
        _lostConnectionBlock->SetActive(false);
    if (_waitBlock)
        _waitBlock->SetActive(true);
    // The star tournament can be closed at will. The clan tournament shows its close button to a
    // player enrolled this week, and hides it when there is no social controller to ask.
    const bool closable = parameters.socialEventType == SocialEventType::startournament ||
                          (social && social->ClanTournamentEnrolledThisWeek);
    CloseBtn->Owner()->SetActive(closable);

    SetSprite(_panelBackgroundSp, _panelBackground, type);
    SetSprite(_titleSp, _title, type);
    SetSprite(_panelBannerSp, _panelBanner, type);
    if (const auto* style = At(textStyleArr, type); style && LocalizedTextStyleComponent) {
        LocalizedTextStyleComponent->textStyle = *style;
        LocalizedTextStyleComponent->ApplyStyle();
    }
    Log("EventPreWarmPopup: type {}", type);

    if (parameters.socialEventType == SocialEventType::startournament)
        UpdateStarTourCountDownIcon();
    else
        UpdateClanTourCountDownIcon();

    if (parameters.isEnrolled) {
        isEnrolled = true;
        Description->SetText(Format(KeyText(AlreadyEnrolledDescriptionStr, type), ""));
    } else {
        isEnrolled = false;
        Description->SetText(KeyText(DescriptionStr, type));
        // A player who is not enrolled sees the enrolment banner and text once the star tournament
        // has finished. They replace the ones set just above, so this check has to come after
        // them.
        if (social && social->StarTourEventState == SocialEventState::Finished) {
            SetSprite(_panelBannerSp, _EnrollSp, type);
            Description->SetText(Format(Language::Get(Descriptionenroll, Sheet), ""));
        }
        // The warm-up fills the star from 0 to 1, so an earlier fill is taken back here.
        collectStarSlider->SetValueSilently(0);
    }
    UIPopupWindow::OpenPopup(_callback, false);
}

void UIEventPreWarmPopup::OpenPopup()
{
    Log("EventPreWarmPopup: OpenPopup");
    // The callback of `SetData` stays: the openers that call this after it wait for its answer.
    UIPopupWindow::OpenPopup(_callback, false);
    GameController::Instance()->HideGameUIHud();
    // The automatic form locks the buttons through its warm-up. The other form unlocks them, since
    // an earlier warm-up may have left them locked.
    if (isAuto)
        StartWarmUp();
    else
        DisableButtons(false);
    // SetData has started the countdown and drawn it once. For a player who is not enrolled the
    // updater stops here, and the label keeps the time it last showed.
    if (!isEnrolled)
        _tourTimeTimer->StopUpdater();
}

void UIEventPreWarmPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    // The flag is taken and cleared in one step, so one queued opening starts one warm-up and a
    // later plain opening starts none.
    if (std::exchange(queuedOpening, false))
        StartWarmUp();
}

void UIEventPreWarmPopup::OpenWindowInQueue()
{
    if (const Ref<UIGameWindow> town = Town())
        town->HideHUD(true);
    // The automatic form is queued after a won level, and warms up as soon as it shows.
    queuedOpening = isAuto && !IsWindowVisible();
    UIPopupWindow::OpenWindowInQueue();
    // Covers a popup that was visible before it was queued. It is also reached when the base call
    // has opened the window and OpenWindow has used up the flag; StartWarmUp then replaces the
    // warm-up just begun.
    if (isAuto && !queuedOpening && IsWindowVisible())
        StartWarmUp();
}

void UIEventPreWarmPopup::CloseWindow()
{
    // A popup closed while still queued must not warm up at its next opening.
    queuedOpening = false;
    UIPopupWindow::CloseWindow();
}

// The back key does what the close button does, but not before the window is fully open, nor while
// a warm-up has the button locked.
void UIEventPreWarmPopup::TryCloseWindowByEscapeButton()
{
    if (!_preventEscape && IsWindowCompletelyOpen() && CloseBtn->interactable)
        OnSkipButtonClick();
}

void UIEventPreWarmPopup::StartWarmUp()
{
    DisableButtons(true);
    StopRoutine(WarmUpRoutine);
    StartRoutine(CollectStarAnim(), WarmUpRoutine);
}

// Without a callback there is nobody to answer, and the popup stays as it is. WarmUpRewardClosed
// calls this directly, so locked buttons do not hold it back.
void UIEventPreWarmPopup::OnSkipButtonClick()
{
    if (!_callback)
        return;
    Report({PopupCallbackType::Skip});
    CloseWindow();
    GameController::Instance()->ShowGameUIHud();
}

void UIEventPreWarmPopup::OnAttendButtonClick(bool)
{
    if (!_callback)
        return;
    // Closed before its answer is handled: the town opens the level window only when no other window is open.
    const PopupCallback callback = _callback;
    // Read before closing, together with the callback, so that the answer rests on the state the
    // player saw when pressing.
    const bool enrolled = isEnrolled;
    CloseWindow();
    callback({enrolled ? PopupCallbackType::Accepted : PopupCallbackType::PlayOn});
    if (enrolled) {
        // The popup is closed again in case the callback has opened it, since the level window
        // needs the screen free of other windows.
        CloseWindow();
        GameController::Instance()->TryOpenMatch3TaskWindow();
    }
}

void UIEventPreWarmPopup::DisableButtons(bool disable)
{
    AcceptBtn->interactable = !disable;
    CloseBtn->interactable = !disable;
}

void UIEventPreWarmPopup::UpdateStarTourCountDownIcon()
{
    // The time shows at once; the first tick comes a second later.
    const auto tick = [self = Ref(this)] {
        const KelpSocialController* social = Social();
        if (!self || !social)
            return;
        const int seconds =
            static_cast<int>(std::abs(social->StarTournamentCountDownEndTime - DateTimeUtils::GetCurrentTime()));
        self->_coundownText->SetText(UIAnimationAssistant::GetTimeFormatInLongString(seconds));
    };
    _tourTimeTimer->StartUpdater(tick, Tick);
    tick();
}

void UIEventPreWarmPopup::UpdateClanTourCountDownIcon()
{
    const auto tick = [self = Ref(this)] {
        const KelpSocialController* social = Social();
        if (!self || !social)
            return;
        const std::int64_t end = static_cast<std::int32_t>(social->ClanTournamentCountDownEndTime);
        const int seconds = static_cast<int>(end - DateTimeUtils::GetCurrentTime());
        Log("clan tournament ends at {}: {} s", end, seconds);
        self->_coundownText->SetText(UIAnimationAssistant::GetTimeFormatInLongString(seconds));
    };
    _tourTimeTimer->StartUpdater(tick, Tick);
    tick();
}

Routine UIEventPreWarmPopup::CollectStarAnim()
{
    co_await Seconds(BeforeStar);
    const Ref<engine::Slider> slider = collectStarSlider;
    const Ref<engine::Text> count = collectStarCountText;
    // The tweens hold their own references to the slider and the label and check them at each
    // step, so neither depends on the popup while it runs.
    Tweens::Value(slider, 0, 1, StarSeconds, [slider](float value) {
        if (slider)
            slider->SetValueSilently(value);
    });
    Tweens::Value(count, 0, 1, StarSeconds, [count](float value) {
        if (count)
            count->SetText(NumberTexts::Amount(static_cast<int>(value)) + "/1");
    });
    co_await Seconds(StarSeconds);

    const auto rewards =
        UIMainController::Instance()->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId);
    if (!rewards) {
        // Without the rewards popup there is no warm-up reward; the popup must still let the player go.
        Log("EventPreWarmPopup: no {}", RewardsPopup);
        DisableButtons(false);
        co_return;
    }
    // A reward paid ahead by PayWarmUpReward has already given the rewards popup its data, so it
    // is not set again. Clearing the flag lets the next warm-up set its own.
    if (!std::exchange(warmUpPaid, false))
        rewards->SetStarPreWarmData(WarmUpRewardClosed());
    rewards->OpenWindow();
}

Action UIEventPreWarmPopup::WarmUpRewardClosed()
{
    return [self = Ref(this)] {
        const Ref<UIGameWindow> town = Town();
        if (!self || !town)
            return;
        self->OnSkipButtonClick();
        // The buttons were locked by StartWarmUp; they are unlocked here so that the kept popup
        // does not come back with dead buttons.
        self->DisableButtons(false);
        town->OnClickStarTournament(false);
    };
}

void UIEventPreWarmPopup::PayWarmUpReward()
{
    const auto rewards =
        UIMainController::Instance()->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId);
    // Without the rewards popup nothing is paid and the flag stays false, so a later warm-up still
    // sets the data itself.
    if (!rewards)
        return;
    // The data goes in before PayNow, and the flag is raised last, when CollectStarAnim may rely
    // on both.
    rewards->SetStarPreWarmData(WarmUpRewardClosed());
    rewards->PayNow();
    warmUpPaid = true;
}
