/*
 * Keeps the game window's counters in step with the game: currencies, hearts and the countdowns of
 * infinite lives and double collect. WatchGame subscribes to GameController's events and fills the
 * window at once if progress is ready; StopWatchingGame has to mirror its list. UpdateElements is
 * the full refresh, while the smaller handlers redraw one part. Heart recovery and infinite lives
 * share timerUpdater and one text, so IsInfiniteLives decides which of them counts down; double
 * collect has its own updater.
 */
#include "game/screens/UIGameWindow.h"

#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/widgets/UIUpdater.h"

using namespace engine;

namespace {

constexpr float Tick = 1;
constexpr int SecondsInHour = 3600;

} // namespace

// The first fill happens now when storage is ready, or else waits for ProgressLoaded; the other
// subscriptions are made either way. Each Add here needs its Remove in StopWatchingGame.
void UIGameWindow::WatchGame()
{
    const Ref<GameController> game = GameController::Instance();
    if (StorageController::HasInstance() && StorageController::Instance()->isReady())
        UpdateElements();
    else
        game->ProgressLoaded.Add(this, &UIGameWindow::OnProgressLoaded);
    game->HeartsChanged.Add(this, &UIGameWindow::OnHeartsChanged);
    game->CoinsChanged.Add(this, &UIGameWindow::OnCoinsChanged);
    game->OnCurrencyChanged.Add(this, &UIGameWindow::OnCurrencyChanged);
    game->StarsChanged.Add(this, &UIGameWindow::OnStarsChanged);
    game->OnIsInfiniteLivesChange.Add(this, &UIGameWindow::OnInfiniteLivesChanged);
    game->OnSoftReset.Add(this, &UIGameWindow::UpdateElements);
    game->OnUpdateCurrencyChanged.Add(this, &UIGameWindow::UpdateCurrencysCount);
}

void UIGameWindow::StopWatchingGame()
{
    const Ref<GameController> game = GameController::Instance();
    // Removed whichever branch WatchGame took, so also when this handler was not added.
    game->ProgressLoaded.Remove(this, &UIGameWindow::OnProgressLoaded);
    game->HeartsChanged.Remove(this, &UIGameWindow::OnHeartsChanged);
    game->CoinsChanged.Remove(this, &UIGameWindow::OnCoinsChanged);
    game->OnCurrencyChanged.Remove(this, &UIGameWindow::OnCurrencyChanged);
    game->StarsChanged.Remove(this, &UIGameWindow::OnStarsChanged);
    game->OnIsInfiniteLivesChange.Remove(this, &UIGameWindow::OnInfiniteLivesChanged);
    game->OnSoftReset.Remove(this, &UIGameWindow::UpdateElements);
    game->OnUpdateCurrencyChanged.Remove(this, &UIGameWindow::UpdateCurrencysCount);
}

void UIGameWindow::OnStarsChanged(const ValueChangedArgs<int>& stars)
{
    Log("The player now has {} stars", stars.New);
}

void UIGameWindow::UpdateElements()
{
    const Ref<GameController> game = GameController::Instance();
    // The items come first, because UpdateCurrencysCount walks the controller's collection of
    // them.
    currencyController->GenerateCurrency(this);
    UpdateCurrencysCount();
    OnInfiniteLivesChanged(game->IsInfiniteLives());
    OnInfiniteCollectChanged(game->IsInfiniteDoubleChip());
    // The pass's icon counts the points of won levels, so it must be live whenever the pass is open.
    UpdateZephyPassIcon();
}

void UIGameWindow::UpdateCurrencysCount()
{
    const Ref<GameController> game = GameController::Instance();
    for (const auto& [key, item] : currencyController->items) {
        // A currency the player lacks hides its whole item; the old text stays and is rewritten
        // once the currency is present again.
        const bool isPresent = game->HasCurrency(item->type);
        item->Owner()->SetActive(isPresent);
        if (isPresent)
            item->SetText(NumberTexts::Amount(game->GetShownCurrency(item->type)));
    }
}

void UIGameWindow::UpdateCurrencyCount(SoftCurrencyType type)
{
    if (type != SoftCurrencyType::Stars)
        currencyController->GetCurrencyItem(type)->SetText(
            NumberTexts::Amount(GameController::Instance()->GetShownCurrency(type)));
}

void UIGameWindow::UpdateCoinsCount()
{
    UpdateCurrencyCount(SoftCurrencyType::Coins);
}

void UIGameWindow::UpdateHeartsCount()
{
    if (!GameController::HasInstance())
        return;
    const Ref<GameController> game = GameController::Instance();
    // Written in an infinite period too, while its element is hidden, so the number is right when
    // OnInfiniteLivesChanged shows it again.
    heartsCountTextElement->SetNumber(game->GetHearts());
    // An infinite period keeps its own countdown, also when lives are missing: a refill would mean nothing then.
    if (game->IsInfiniteLives())
        return UpdateInfinityLives();

    const bool isFull = game->IsHeartsLimitReached();
    // Stopped before the choice, or a running countdown would write over the full-hearts text at
    // its next tick.
    timerUpdater->StopUpdater();
    if (isFull)
        heartsTimerTextElement->SetText(Language::Get("HUD.HeartsFull", "Common"));
    else
        timerUpdater->StartUpdater([this] { heartsTimerTextElement->SetText(GetHeartRecoveryTimeLeftString()); }, Tick);
    Plus->SetActive(!isFull);
}

// The icon takes the place of the heart number. With on false, UpdateHeartsCount asks the game
// again and returns to the infinite countdown if IsInfiniteLives still holds.
void UIGameWindow::OnInfiniteLivesChanged(bool on)
{
    infinityLivesIcon->Owner()->SetActive(on);
    heartsCountTextElement->Owner()->SetActive(!on);
    on ? UpdateInfinityLives() : UpdateHeartsCount();
}

void UIGameWindow::UpdateInfinityLives()
{
    if (!GameController::HasInstance())
        return;
    // Uses the same updater and text as heart recovery. The tick does not test for the period's
    // end, which is left to OnIsInfiniteLivesChange.
    timerUpdater->StartUpdater([this] { heartsTimerTextElement->SetText(GetInfinityLivesTimeLeftString()); }, Tick);
    Plus->SetActive(true);
}

void UIGameWindow::OnInfiniteCollectChanged(bool on)
{
    for (const Ref<SceneObject>& part : {DoubleCollectIcon, DoubleCollectText->Owner(), DoubleCollectBg})
        part->SetActive(on);
    // The tick of UpdateInfinityCollect can come here with false and so stop the updater that runs
    // it; this branch starts nothing, so the two methods do not loop.
    on ? UpdateInfinityCollect() : doubleCollectUpdater->StopUpdater();
}

void UIGameWindow::UpdateInfinityCollect()
{
    if (!GameController::HasInstance())
        return;
    const auto tick = [this] {
        // No event tells of this period's end.
        if (GameController::Instance()->IsInfiniteDoubleChip())
            DoubleCollectText->SetText(GetInfinityDoubleCollectTimeLeftString());
        else
            OnInfiniteCollectChanged(false);
    };
    doubleCollectUpdater->StartUpdater(tick, Tick);
}

std::string UIGameWindow::GetTimeFormat(int seconds)
{
    // A time already past counts as zero, so -5 gives "00:00". Below an hour the parts are padded:
    // 125 gives "02:05", while 3600 already takes the long form.
    seconds = std::max(seconds, 0) % DateTimeUtils::SECONDS_IN_DAY;
    return seconds >= SecondsInHour ? UIAnimationAssistant::GetTimeFormatInLongString(seconds)
                                    : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string UIGameWindow::GetDailyTimeFormat(int seconds)
{
    // A day begun counts as a whole one: 100000 seconds are one day and a rest, shown as "2 Days".
    const int days = seconds / DateTimeUtils::SECONDS_IN_DAY;
    return days > 0 ? fmt::format("{} Days", days + 1) : UIAnimationAssistant::GetTimeFormatInLongString(seconds);
}

std::string UIGameWindow::GetHeartRecoveryTimeLeftString()
{
    return GetTimeFormat(GameController::Instance()->GetHeartRecoveryTimeLeft());
}

std::string UIGameWindow::GetInfinityLivesTimeLeftString()
{
    return GetTimeFormat(GameController::Instance()->GetInfinityLivesTimeLeft());
}

std::string UIGameWindow::GetInfinityDoubleCollectTimeLeftString()
{
    return GetTimeFormat(GameController::Instance()->GetInfinityDoubleCollectLeft());
}
