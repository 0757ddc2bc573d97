#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// Shows a tutorial of the town.
class UIGameFUEWindow : public UIBaseWindow {
public:
    void LoadFUE(const std::string& /*stageName*/) { Pending(); }

    Ref<SceneObject> WizContainer;
};
