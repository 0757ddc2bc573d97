#pragma once

#include "ui/windows/UIPopupWindow.h"

namespace engine {
class InputField;
}

/// Lets the player type the name that their profile shows, of at least three characters.
class UIInputNameWindow : public UIPopupWindow {
public:
    static constexpr int ShortestName = 3;

    static void Describe(TypeBuilder<UIInputNameWindow>& type);

    using UIPopupWindow::OpenPopup;
    /// Over the town, whose HUD steps aside meanwhile.
    void OpenPopup() override;
    void ResetName();
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;

private:
    Ref<engine::InputField> input;
};
