#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// Shows a level's goals and starts it.
class UIMatch3TaskWindow : public UIBaseWindow {
public:
    void SetData(bool /*inMatch3*/, bool /*replay*/, bool /*outofmove*/) { Pending(); }
};
