#pragma once

// Windows shown with sample data, in the gallery and by the script command `window`.

#include "gametool/Failure.h"
#include "gametool/gallery/Gallery.h"
#include "gametool/script/Driver.h"
#include "ui/windows/UIMainController.h"

class UIGameWindow;

namespace gametool {

/// Makes what a window needs and the world lacks: a camera, the game's managers with a save, and a base screen.
Ref<UIMainController> StageWindows();

/// The same with the town screen as the base screen.
Ref<UIGameWindow> StageTownScreen();

/// The entry "windows/NAME". `name` is the window's name id, followed by "-variant" for further samples of it.
/// `open` gives the window its data and opens it.
template <class T>
GalleryEntry WindowSample(const std::string& name, std::function<void(T&)> open, double settleSeconds = 1)
{
    return {"windows/" + name, [=] {
                const Ref<T> window = StageWindows()->GetWindow<T>(name.substr(0, name.find('-')));
                if (!window)
                    throw Failure("there is no window for the sample {}", name);
                open(*window);
                Wait(settleSeconds);
            }};
}

/// For a window that needs no data.
inline GalleryEntry WindowSample(const std::string& name)
{
    return WindowSample<UIBaseWindow>(name, &UIBaseWindow::OpenWindow);
}

} // namespace gametool
