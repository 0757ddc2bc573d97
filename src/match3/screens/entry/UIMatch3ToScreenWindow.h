#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UICurrencyItem;

/// Sums up the coins that a level has paid: for winning, for the moves left and for the time left.
class UIMatch3ToScreenWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIMatch3ToScreenWindow>& type);

    /// A bonus of 0 is hidden.
    void SetData(const std::string& title, float forLevel, float forMoves, float forTime);

    std::string text;
    float levelBonusCount = 0, moveBonusCount = 0, timerBonusCount = 0;

private:
    Ref<engine::Text> titleText;
    Ref<UICurrencyItem> levelBonus, moveBonus, timerBonus;
};
