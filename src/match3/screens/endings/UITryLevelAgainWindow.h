#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// Offers another try at a level.
class UITryLevelAgainWindow : public UIBaseWindow {
public:
    void SetData(int /*levelNum*/, bool /*replay*/) { Pending(); }
};
