#pragma once

#include "core/Basics.h"
#include "core/GameEventArgs.h"
#include "engine/data/OrderedMap.h"
#include "player/SoftCurrencyType.h"

class UICurrencyItem;
class UIGameWindow;

/// The row of counters, one for each currency that the player has.
class UICurrencyController : public Component {
public:
    static void Describe(TypeBuilder<UICurrencyController>& type);

    /// Builds the bar, once. With a town screen, a tap on a new counter explains how to earn more.
    void GenerateCurrency(Ref<UIGameWindow> townScreen = {});
    /// Made on demand.
    Ref<UICurrencyItem> GetCurrencyItem(SoftCurrencyType type);

    void OnCurrencyChanged(SoftCurrencyType type, const ValueChangedArgs<int>& value);

    void OnDisable() override;

    /// The counters that the screen's template already holds.
    std::vector<Ref<UICurrencyItem>> preGeneratedItems;
    engine::OrderedMap<int, Ref<UICurrencyItem>> items;
    Ref<UIGameWindow> gameUI;

private:
    Ref<UICurrencyItem> AddItem(SoftCurrencyType type, Ref<UIGameWindow> townScreen);

    bool isGenerated = false;
    Ref<UICurrencyItem> templateItem;
};
