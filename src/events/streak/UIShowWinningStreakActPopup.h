#pragma once

#include "ui/windows/UIBaseWindow.h"

/// Introduces the winning streak; its continue button leads to the streak's stages.
class UIShowWinningStreakActPopup : public UIBaseWindow {
public:
    static constexpr char NameId[] = "ShowWinningStreakActPopup";

    static void Describe(TypeBuilder<UIShowWinningStreakActPopup>& type);

    void OnCotinueClick();
};
