// The panel of hearts and coins.
#include "match3/screens/hud/HUDController.h"

#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/widgets/UIUpdater.h"

using namespace engine;

// The events report only later changes, so the present state is put on the panel by hand as well.
// GameController must exist; OnStart returns early without one.
void HUDController::WatchWallet()
{
    const auto game = GameController::Instance();
    OnInfiniteLivesChanged(game->IsInfiniteLives());
    game->HeartsChanged.Add(this, &HUDController::OnHeartsChanged);
    game->CoinsChanged.Add(this, &HUDController::OnCoinsChanged);
    game->StarsChanged.Add(this, &HUDController::OnStarsChanged);
    game->OnIsInfiniteLivesChange.Add(this, &HUDController::OnInfiniteLivesChanged);
    // Comes before the loop, which goes through the items of the currency controller and looks
    // each one up again by type.
    currencyController->GenerateCurrency();
    for (const auto& [id, item] : currencyController->items) {
        const auto type = static_cast<SoftCurrencyType>(id);
        const int amount = game->GetCurrency(type);
        // Nothing has changed yet, so both values are the same: 250 coins go in as 250 and 250.
        // Only New is shown.
        OnCurrencyChanged({.Old = amount, .New = amount}, type);
    }
}

// Has to cover each event that WatchWallet adds to, or GameController would go on calling a HUD
// that is gone.
void HUDController::StopWatchingWallet()
{
    if (const auto game = GameController::Instance()) {
        game->HeartsChanged.RemoveAll(this);
        game->CoinsChanged.RemoveAll(this);
        game->StarsChanged.RemoveAll(this);
        game->OnIsInfiniteLivesChange.RemoveAll(this);
    }
}

// The infinity icon and the heart count take turns in the same panel, while the timer label serves
// both.
void HUDController::OnInfiniteLivesChanged(bool infiniteLives)
{
    infinityLivesIcon->Owner()->SetActive(infiniteLives);
    heartsCountTextElement->Owner()->SetActive(!infiniteLives);
    if (infiniteLives)
        UpdateInfinityLives();
    else
        UpdateHeartsCount();
}

void HUDController::OnHeartsChanged(const ValueChangedArgs<int>&)
{
    UpdateHeartsCount();
}

void HUDController::OnCoinsChanged(const ValueChangedArgs<int>& args)
{
    OnCurrencyChanged(args, SoftCurrencyType::Coins);
}

void HUDController::OnCurrencyChanged(const ValueChangedArgs<int>& args, SoftCurrencyType type)
{
    currencyController->GetCurrencyItem(type)->SetText(NumberTexts::Amount(args.New));
}

// The label under the hearts has three states: below the limit it counts down to the next heart,
// at the limit it shows the time left of infinite lives, and with neither it shows the text for
// full hearts.
void HUDController::UpdateHeartsCount()
{
    const auto game = GameController::Instance();
    if (!game)
        return;
    heartsCountTextElement->SetNumber(game->GetHearts());
    if (!game->IsHeartsLimitReached()) {
        RunHeartsTimer(GetHeartRecoveryTimeLeftString);
    } else if (game->IsInfiniteLives()) {
        UpdateInfinityLives();
    } else {
        // The updater must stop before the fixed text is set, or its next tick would write a time
        // over it.
        timerUpdater->StopUpdater();
        heartsTimerTextElement->SetText(Language::Get("HUD.HeartsFull", "Common"));
    }
}

void HUDController::UpdateInfinityLives()
{
    if (GameController::Instance())
        RunHeartsTimer(GetInfinityLivesTimeLeftString);
}

// Writes the text once right away, so the label does not wait for the updater's first tick. The
// old updater is stopped first, so a change from one countdown to the other leaves just one
// running. `text` points to a static function, so the callback holds the label and not the HUD.
void HUDController::RunHeartsTimer(std::string (*text)())
{
    const auto show = [label = heartsTimerTextElement, text] { label->SetText(text()); };
    show();
    timerUpdater->StopUpdater();
    timerUpdater->StartUpdater(show, 1);
}

std::string HUDController::GetInfinityLivesTimeLeftString()
{
    // Time that has run out is held at 0, because -3 would otherwise be printed as 00:-3.
    return GetTimeFormat(std::max<int>(GameController::Instance()->GetInfinityLivesTimeLeft(), 0));
}

std::string HUDController::GetHeartRecoveryTimeLeftString()
{
    return GetTimeFormat(GameController::Instance()->GetHeartRecoveryTimeLeft());
}

// 125 seconds give 02:05 and 3725 give 01:02:05. Whole days are dropped: 90000 seconds, or 25
// hours, give 01:00:00.
std::string HUDController::GetTimeFormat(int seconds)
{
    const int hours = seconds / 3600 % 24;
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours == 0 ? rest : fmt::format("{:02}:{}", hours, rest);
}
