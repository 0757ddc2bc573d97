// The winning streak: its stages at a streak of two, its award of three, and its introduction.

#include "events/streak/UIShowWinningStreakActPopup.h"
#include "events/streak/UIShowWinningStreakAwardPopup.h"
#include "events/streak/UIWinningStreakPopup.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"

namespace gametool {
namespace {

const Registered<GalleryEntry> entries{
    WindowSample<UIWinningStreakPopup>("WinningStreakPopup",
                                       [](auto& popup) {
                                           GameController::GetProgress().WinningStreak = 2;
                                           popup.OpenPopup();
                                       }),
    WindowSample<UIShowWinningStreakAwardPopup>(
        "ShowWinningStreakAwardPopup",
        [](auto& popup) {
            popup.SetData(3, {});
            popup.OpenWindow();
        },
        1.5),
    WindowSample("ShowWinningStreakActPopup"),
};

} // namespace
} // namespace gametool
