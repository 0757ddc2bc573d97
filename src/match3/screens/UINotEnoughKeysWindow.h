#pragma once

#include "player/SoftCurrencyType.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UIGameWindow;

/// Sends a player who lacks a quest's currency to the levels that earn it.
class UINotEnoughKeysWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UINotEnoughKeysWindow>& type);

    void OpenWindow() override;
    void TryCloseWindowByEscapeButton() override { ButtonCloseAction(); }
    void ButtonContinueAction();
    void ButtonCloseAction();

    SoftCurrencyType currencyType = SoftCurrencyType::Stars;

private:
    Ref<engine::Text> title, description;
    Ref<engine::Image> icon;
    Ref<UIGameWindow> gameUI;
};
