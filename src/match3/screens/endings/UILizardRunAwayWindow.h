#pragma once

#include "core/Pending.h"
#include "match3/session/rules/CollectingTask.h"
#include "ui/windows/UIBaseWindow.h"

/// Offers to send the lizards back down.
class UILizardRunAwayWindow : public UIBaseWindow {
public:
    void SetData(const std::vector<Match3Engine::TaskPtr>& /*progress*/, int /*failNumber*/) { Pending(); }
};
