#pragma once

#include "core/Pending.h"
#include "match3/session/rules/CollectingTask.h"
#include "ui/windows/UIBaseWindow.h"

namespace Match3Engine {
class Chip;
}

/// Offers more moves for a countdown bomb that is about to go off.
class UIOutOfMovesBombCountdownWindow : public UIBaseWindow {
public:
    void SetData(const std::vector<Match3Engine::TaskPtr>& /*progress*/, int /*failNumber*/,
                 Ref<Match3Engine::Chip> /*chip*/)
    {
        Pending();
    }
};
