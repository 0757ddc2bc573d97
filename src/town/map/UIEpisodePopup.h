#pragma once

#include "ui/windows/UIPopupWindow.h"

class AreaSettings;

namespace engine {
class Image;
}

/// Knows which level opens which area of the town, and announces a newly opened one with its picture.
class UIEpisodePopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "UIEpisodePopup";

    static void Describe(TypeBuilder<UIEpisodePopup>& type);

    /// Runs once, when the popup next closes.
    void SetCallback(Action value) { callback = std::move(value); }
    using UIPopupWindow::OpenPopup;
    /// At once, keeping the result callback that it has.
    void OpenPopup() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    /// The town screen shows the picture of the latest opened area.
    static void TryUpdateEpisodeImage();
    /// Whether `level` is exactly the level of an area. Such an area becomes the latest opened one, and the game is
    /// saved. An area whose level was passed without this check is not announced.
    bool IsNewEpisodeUnlocked(int level);
    void OnClickAreaButton() {}

    bool Unlocked() const { return unlocked; }

protected:
    void CreateWindow() override;

private:
    Action callback;
    bool unlocked = false;
    Asset<AreaSettings> setting;
    Ref<engine::Image> bg;
};
