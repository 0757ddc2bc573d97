#pragma once

#include "game/settings/GameSettings.h"
#include "match3/screens/endings/LevelEnding.h"
#include "ui/windows/UIBaseWindow.h"

/// A smaller out-of-moves window that sells the level's rescue in the store: moves, two boosters and coins. Skipping
/// it leads to the full window and its deal in coins.
class UIOutOfMovesWindowSmall : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIOutOfMovesWindowSmall>& type);

    /// Keeps both for the full window; no deal is chosen.
    Ref<UIOutOfMovesWindowSmall> SetData(const LevelEnding::Goals& progress, int failNumber);
    void OpenWindow() override;
    /// The back key is no way out of it.
    void TryCloseWindowByEscapeButton() override {}

    void OnClickBuy();
    /// Gives way to the full window.
    void OnClickSkipButton();
    void SendShopFailAnalytics() const;

private:
    void OnPurchased();

    LevelEnding::Goals collect;
    int failNumber = 0;
    /// Stays empty: what the store sells is fixed.
    GameSettings::DealForFail _actualDeal;

    Ref<SceneObject> rootGroup;
    /// Each shrinks with its tween "close" when the window is skipped.
    std::vector<Ref<SceneObject>> buttonTweens;
};
