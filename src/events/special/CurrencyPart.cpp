/*
 * Adds the event's currency to the player's progress when the event is set up and writes its type
 * into the event's save record.
 */
#include "events/special/CurrencyPart.h"

#include "engine/reflect/Describe.h"
#include "events/special/SpecialEventItem.h"
#include "game/GameController.h"
#include "player/ProgressData.h"

ENGINE_TYPE(CurrencyPart, EventPart);

void CurrencyPart::Describe(engine::TypeBuilder<CurrencyPart>& type)
{
    ENGINE_FIELDS(type, currencyType);
}

void CurrencyPart::OnInit()
{
    // An event that has ended must not bring its currency back, and the progress can only be read
    // once it is loaded.
    if (!EventItem() || EventItem()->IsEventEnd() || !GameController::IsProgressLoaded())
        return;
    const auto game = GameController::HasInstance() ? GameController::Instance() : Ref<GameController>();
    ProgressData& progress = GameController::GetProgress();
    if (!progress.HasCurrency(currencyType)) {
        progress.SetHiddenCurrency(0, currencyType);
        if (game)
            game->UpdateCurrencyChanged();
    }
    // The counters that show this currency read it again.
    const int amount = progress.GetCurrency(currencyType);
    // Old and new are equal on purpose: with 30 in the wallet the listeners get 30 and 30, a
    // refresh without a gain or loss.
    if (game)
        game->InvokeCurrencyChanged(currencyType, {.Old = amount, .New = amount});
}

void CurrencyPart::Save(SEvent& sEvent) const
{
    EventPart::Save(sEvent);
    sEvent.currencyType = currencyType;
}
