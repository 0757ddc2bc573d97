#pragma once

#include "ui/windows/UIBaseWindow.h"

namespace engine {
class RectTransform;
}

/// Pays a reward for each of a few videos a day.
class UIDailyRewardsWithWatchingAdsPopup : public UIBaseWindow {
public:
    /// The watch button, which carries the video button.
    Ref<SceneObject> getTVButton;
    /// Where a tutorial's hole goes.
    Ref<engine::RectTransform> maskTransform;
    /// Its own pointer, which a tutorial hides.
    Ref<SceneObject> finger;
};
