#pragma once

#include "match3/screens/endings/LevelEnding.h"
#include "ui/windows/UIBaseWindow.h"

/// Shows the goals of a paused level, and lets the player go on or quit it for a heart.
class UIQuitMatch3Window : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIQuitMatch3Window>& type);

    void SetData(const LevelEnding::Goals& goals);
    void OpenWindow() override;
    void TryCloseWindowByEscapeButton() override;
    void CloseWindow() override;

    void ButtonPlayAction();
    /// The first press tells what quitting costs, the second quits.
    void ButtonCloseAction();

private:
    LevelEnding::Goals collectingData;
    Ref<SceneObject> TaskItemTemplate, TaskItemsContainer, LoseAwardObj, BackMask;
    Ref<engine::Text> fireworkDescribe;
    Ref<engine::Image> _panelSp;
    std::vector<Ref<engine::Image>> DiffTitle;
    LevelEnding::Dress _panelBG, DiffTitleSp;
};
