#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

namespace engine {
class RectTransform;
}

/// Pays a reward for each of a few videos a day.
class UIDailyRewardsWithWatchingAdsPopup : public UIBaseWindow {
public:
    /// The result of a video of the watch button: true watched, false closed early.
    void ButtonGetTVActionCallback(bool /*flag*/) { Pending(); }

    /// The watch button, which carries the video button.
    Ref<SceneObject> getTVButton;
    /// Where a tutorial's hole goes.
    Ref<engine::RectTransform> maskTransform;
    /// Its own pointer, which a tutorial hides.
    Ref<SceneObject> finger;
};
