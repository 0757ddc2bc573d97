/*
 * Builds a counter for each currency in the player's progress and updates its text when the amount
 * changes. A counter is found by its type in `items`; if there is none, `AddItem` takes one
 * already placed in the screen or clones the template. `GenerateCurrency` also subscribes to the
 * changes, and `OnDisable` ends that.
 */
#include "ui/currency/UICurrencyController.h"

#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "ui/containers/InstantiateExtension.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

ENGINE_TYPE(UICurrencyController, Component);

void UICurrencyController::Describe(TypeBuilder<UICurrencyController>& type)
{
    ENGINE_REQUIRED(type, templateItem);
    ENGINE_FIELDS(type, preGeneratedItems, gameUI);
}

void UICurrencyController::GenerateCurrency(Ref<UIGameWindow> townScreen)
{
    if (townScreen)
        Log("GenerateCurrency...");
    if (isGenerated)
        return;
    for (const auto& [type, amount] : StorageController::Instance()->Progress().Currency()) {
        if (townScreen)
            Log("GenerateCurrency {} = {}", EnumName(type), amount);
        // `GetCurrencyItem` may have made this counter already; a second one would replace it in
        // `items` and stay on screen.
        if (!items.contains(static_cast<int>(type)))
            AddItem(type, townScreen);
    }
    isGenerated = true;
    GameController::Instance()->OnCurrencyChanged.Add(this, &UICurrencyController::OnCurrencyChanged);
}

Ref<UICurrencyItem> UICurrencyController::GetCurrencyItem(SoftCurrencyType type)
{
    const Ref<UICurrencyItem> item = items.Get(static_cast<int>(type));
    return item ? item : AddItem(type, gameUI);
}

Ref<UICurrencyItem> UICurrencyController::AddItem(SoftCurrencyType type, Ref<UIGameWindow> townScreen)
{
    const auto placed = std::ranges::find(preGeneratedItems, type, [](Ref<UICurrencyItem> item) { return item->type; });
    const bool isNew = placed == preGeneratedItems.end();
    // A clone goes before its siblings, so the counter made last stands first.
    const Ref<UICurrencyItem> item = isNew ? InstantiateExtension::InstantiateClone(templateItem) : *placed;
    items[static_cast<int>(type)] = item;
    item->SetType(type);
    // Placed counters get no action here.
    if (isNew && townScreen)
        item->SetButtonAction([townScreen, type] { townScreen->OnCurrencyButtonClick(type); });
    return item;
}

void UICurrencyController::OnCurrencyChanged(SoftCurrencyType type, const ValueChangedArgs<int>& value)
{
    // The screens count stars up themselves.
    if (type == SoftCurrencyType::Stars)
        return;
    // The part of the balance that isn't shown yet. With 150 owned and 120 shown it is 30, so a
    // new value of 150 appears as 120; a new value of 20 would give -10 and appears as 0.
    const int held = GameController::Instance()->GetCurrency(type) - GameController::Instance()->GetShownCurrency(type);
    GetCurrencyItem(type)->SetText(NumberTexts::Amount(std::max(value.New - held, 0)));
}

void UICurrencyController::OnDisable()
{
    // The game controller may be gone by now, and with it the subscription.
    if (GameController::HasInstance())
        GameController::Instance()->OnCurrencyChanged.Remove(this, &UICurrencyController::OnCurrencyChanged);
}
