// The wheel of fortune, as the video wheel and as the coin wheel, and turned so that a prize is under the pointer.

#include "events/wheel/UITurnplateWindow.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"

namespace gametool {
namespace {

const Registered<GalleryEntry> entries{
    WindowSample<UITurnplateWindow>("Turnplate",
                                    [](auto& wheel) {
                                        wheel.SetData(UITurnplateWindow::VideoWheel, 0, {});
                                        wheel.OpenWindow();
                                    }),
    WindowSample<UITurnplateWindow>(
        "Turnplate-coins",
        [](auto& wheel) {
            wheel.SetData(UITurnplateWindow::CoinWheel, 0, {});
            wheel.OpenWindow();
        },
        2.3),
};

} // namespace
} // namespace gametool
