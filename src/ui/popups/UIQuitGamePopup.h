#pragma once

#include "ui/windows/UIPopupWindow.h"

/// Asks whether to leave the game.
class UIQuitGamePopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIQuitGamePopup>& type);

    void EndGameAction();
};
