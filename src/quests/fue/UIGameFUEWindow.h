#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// Shows a tutorial of the town.
class UIGameFUEWindow : public UIBaseWindow {
public:
    void LoadFUE(const std::string& /*stageName*/) { Pending(); }
    /// Destroys the step objects of that tutorial and closes.
    void UnloadFUE(const std::string& /*stageName*/) { Pending(); }

    /// The step shown was completed.
    Event<> OnFUEComplete;

    Ref<SceneObject> WizContainer;
};
