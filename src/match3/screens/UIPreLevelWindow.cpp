/*
 * Runs the booster choice, the free booster button, the countdown of timed boosters and the lives
 * icons for windows that lead into a level. `OfferBoosters` empties the choice and starts a
 * routine that cycles through the free kinds; the kind on show is held in
 * `currentChosenBoosterType`, and asking for the video stops the routine there. Clicks add to or
 * take from `boughtBoostersBeforeLvl`, which the price check sums. An updater drives the
 * countdown, and an event drives the lives icons between `WatchLives` and `StopWatchingLives`.
 */
#include "match3/screens/UIPreLevelWindow.h"

#include "analytics/Match3AnalyiticsController.h"
#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "match3/screens/boosters/UIBoosterElementOfTask.h"
#include "match3/screens/boosters/UIBuyBoosterWindow.h"
#include "player/ProgressData.h"
#include "player/boosters/BoostersSettings.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr float FreeBoosterFade = 0.25f;
constexpr char FreeBoosterCycle[] = "AnimateBoosterTypeLoop";

struct TimedKind {
    TimedBooster slot;
    const char* log;
};
constexpr TimedKind TimedKinds[] = {
    {TimedBooster::Rainbow, "tb:: IsInfiniteTimeRainbow 彩虹炸弹上 显示♾ 符号"},
    {TimedBooster::StrippedBomb, "tb:: IsInfiniteTimeStrippedBomb 条纹炸弹 显示♾ 符号"},
    {TimedBooster::SquareBomb, "tb:: IsInfiniteTimeSquareBomb TNT炸弹上 显示♾ 符号"},
};

/// Until the first of the running periods ends.
std::optional<int> TimedSecondsLeft()
{
    std::optional<int> least;
    for (const TimedKind& kind : TimedKinds) {
        if (!GameController::Instance()->IsInfiniteTime(kind.slot))
            continue;
        const int left = GameController::GetProgress().InfinityTimedBoosterFinishTime[static_cast<int>(kind.slot)] -
                         DateTimeUtils::GetCurrentTime();
        // The first running kind is compared with itself. With 300 and then 120 seconds left, the
        // result goes from 300 to 120.
        least = std::min(left, least.value_or(left));
    }
    return least;
}

} // namespace

ENGINE_TYPE(UIPreLevelWindow, UIBaseWindow);

void UIPreLevelWindow::Describe(TypeBuilder<UIPreLevelWindow>& type)
{
    ENGINE_REQUIRED(type, LevelTitleText, brokenHeart, livesIcon, infinityLivesIcon, _timedBoosterTimer, TotalTime,
                    randomBoosterButton, randomBoosterImage);
    ENGINE_FIELDS(type, boosterElements, boosterslock, randomBoosterSprites);
    ENGINE_METHODS(type, BuyBoostA, BuyBoostB, BuyBoostC, UpdateTimedBoosters);
}

void UIPreLevelWindow::OfferBoosters()
{
    boughtBoostersBeforeLvl.clear();
    UpdateBoosters();
    CheckBombUnlock();
    // The cycle reads these times by index and ends at once if there are none, so they are filled
    // before it starts.
    randomBoosterShowTime.clear();
    for (const auto& rate : GameController::Instance()->FreeBoosterTypes)
        randomBoosterShowTime.push_back(rate.showTime);
    BoosterAnimation();
}

void UIPreLevelWindow::CheckBombUnlock()
{
    const auto game = GameController::Instance();
    const bool unlocked = game->GetMaxMatch3Level() >= game->GameSettings()->BombForTaskWindowUnlockLevel;
    // The locks set the number of rounds; there must be at least as many booster elements, or `at`
    // throws.
    for (size_t i = 0; i < boosterslock.size(); ++i) {
        boosterslock[i]->SetActive(!unlocked);
        boosterElements.at(i)->Lock(unlocked);
        boosterElements.at(i)->GetComponent<Button>()->interactable = unlocked;
    }
}

void UIPreLevelWindow::OnBoosterButtonClick(BoosterType type)
{
    const auto game = GameController::Instance();
    if (!game || !IsWindowVisible())
        return;
    // This test comes before the count, so a choice can be taken back even when the player has
    // none of that booster left.
    if (std::erase(boughtBoostersBeforeLvl, type) > 0) {
        LogError("不使用道具");
        game->OnBoosterButtonClick(type);
    } else if (game->GetBoosterCount(type) < 1) {
        LogError("{}道具的数量不足", EnumName(type));
        LogError("钱不够，取消选择");
        OfferToBuy(type);
    } else {
        LogError("{}道具数量足够", EnumName(type));
        boughtBoostersBeforeLvl.push_back(type);
        game->OnBoosterButtonClick(type);
    }
    UpdateBoosters();
}

void UIPreLevelWindow::OfferToBuy(BoosterType type)
{
    const auto shop = UIMainController::Instance()->GetWindow<UIBuyBoosterWindow>(UIConstants::WINDOW_BUY_BOOSTER);
    if (!shop)
        return;
    shop->SetData("match3", "match3_hammer", type,
                  GameController::Instance()->BoostersSettings()->GetBoosterPrice(type));
    shop->OpenPopup(
        [self = Ref(this), type](const PopupCallbackParameters& result) {
            if (result.CallbackType != PopupCallbackType::Accepted)
                return;
            // A purchase does not choose the booster: the player has to click it again. The
            // elements are refreshed below even if the purchase fails.
            if (GameController::Instance()->TryBuy3Boosters(type, true, 3))
                Match3AnalyiticsController::OnBuyBooster(type);
            self->UpdateBoosters();
        },
        false);
}

void UIPreLevelWindow::UpdateBoosters()
{
    if (GameController::Instance())
        for (const auto& element : boosterElements)
            element->UpdateElement();
}

bool UIPreLevelWindow::CheckBoosterPrice() const
{
    const auto game = GameController::Instance();
    // Two chosen boosters at 100 and 150 need 250 coins; with no choice the price is 0.
    int price = 0;
    for (const BoosterType type : boughtBoostersBeforeLvl)
        price += game->BoostersSettings()->GetBoosterPrice(type);
    return game->GetCoins() >= price;
}

void UIPreLevelWindow::UpdateTimedBoosters()
{
    for (const TimedKind& kind : TimedKinds)
        if (GameController::Instance()->IsInfiniteTime(kind.slot))
            Log("{}", kind.log);
    _timedBoosterTimer->Owner()->SetActive(TimedSecondsLeft().has_value());
    _timedBoosterTimer->StartUpdater([this] { ShowTimeLeft(); }, 1);
    // Shows the time at once instead of waiting for a tick. It must follow the start, because with
    // no period running it stops the updater again.
    ShowTimeLeft();
}

void UIPreLevelWindow::ShowTimeLeft()
{
    // The time is worked out anew on each call, so when the nearest period ends the text moves on
    // to the next one. The updater stops only when none is left.
    const std::optional<int> seconds = TimedSecondsLeft();
    TotalTime->SetText(seconds ? UIAnimationAssistant::GetTimeFormatDailyAutoHour(*seconds) : "Expired");
    if (!seconds)
        _timedBoosterTimer->StopUpdater();
}

void UIPreLevelWindow::WatchLives()
{
    // Unsubscribing first keeps repeated calls from adding the handler twice.
    StopWatchingLives();
    const auto game = GameController::Instance();
    // The event reports changes, so the present state has to be applied by hand.
    OnInfinityLivesChanged(game->IsInfiniteLives());
    game->OnIsInfiniteLivesChange.Add(this, &UIPreLevelWindow::OnInfinityLivesChanged);
}

void UIPreLevelWindow::StopWatchingLives()
{
    if (const auto game = GameController::Instance())
        game->OnIsInfiniteLivesChange.Remove(this, &UIPreLevelWindow::OnInfinityLivesChanged);
}

void UIPreLevelWindow::OnInfinityLivesChanged(bool isInfinityLives)
{
    infinityLivesIcon->SetActive(isInfinityLives);
    livesIcon->SetActive(!isInfinityLives);
}

void UIPreLevelWindow::BoosterAnimation()
{
    // Two cycles at once would both fade the image and overwrite the current kind.
    StopRoutine(FreeBoosterCycle);
    StartRoutine(AnimateBoosterTypeLoop(), FreeBoosterCycle);
}

Routine UIPreLevelWindow::AnimateBoosterTypeLoop()
{
    // With 3 kinds the index runs 0, 1, 2, 0. The types, sprites and times share it, so their
    // orders must match and no list may be shorter than the times.
    for (size_t i = 0; !randomBoosterShowTime.empty(); i = (i + 1) % randomBoosterShowTime.size()) {
        // Set together with the sprite, so a video requested at any point of the fades is for the
        // kind in the picture.
        currentChosenBoosterType = GameController::Instance()->FreeBoosterTypes.at(i).BoosterType;
        randomBoosterImage->SetSprite(randomBoosterSprites.at(i));
        randomBoosterImage->color.a = 0;
        Tweens::Fade(randomBoosterImage, 1, FreeBoosterFade);
        // The fade runs during this wait, so its length is added to the show time: a time of 2
        // gives 2.25 seconds here and, with the fade out, 2.5 for the kind.
        co_await Seconds(FreeBoosterFade + randomBoosterShowTime[i]);
        Tweens::Fade(randomBoosterImage, 0, FreeBoosterFade);
        co_await Seconds(FreeBoosterFade);
    }
}

void UIPreLevelWindow::PlayFreeBoosterVideo(const std::string& placement)
{
    // This stops the window's other routines too, not just the cycle. It comes before the request
    // so that the kind cannot change while the video is on.
    StopAllRoutines();
    Log("FreeBooster: {}", EnumName(currentChosenBoosterType));
    randomBoosterButton->OnShowButtonClick(placement, [self = Ref(this)] {
        Log("callback from lost connection");
        // The cycle starts over from the first kind, not from the one it stopped on.
        self->BoosterAnimation();
    });
}
