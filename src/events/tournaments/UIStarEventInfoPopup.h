#pragma once

#include "ui/windows/UIPopupWindow.h"

namespace engine {
class Text;
} // namespace engine

class UIUpdater;

/// What the star tournament is, with the time until it ends and a button to play. It stands in front of the star
/// tournament window: opening it closes that window, and closing it brings the window back.
class UIStarEventInfoPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "StarEventInfoPopup";

    static void Describe(TypeBuilder<UIStarEventInfoPopup>& type);

    void OpenWindowInQueue() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    void CreateWindow() override;
    using UIPopupWindow::OpenPopup;
    void OpenPopup() override;
    void OnStart() override;

    void OnClickPlayButton();
    void UpdateStarTourCountDownIcon();

    /// Whole hours, minutes and seconds: "26:05:09".
    static std::string LongTime(std::int64_t seconds);

private:
    Ref<engine::Text> _coundownText;
    Ref<UIUpdater> _tourTimeTimer;
};
