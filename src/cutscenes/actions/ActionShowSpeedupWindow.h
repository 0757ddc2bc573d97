#pragma once

#include "core/Pending.h"
#include "cutscenes/ActionBase.h"

/// The closing action of a quest's start: it offers to speed up the quest's building timer.
class ActionShowSpeedupWindow : public ActionBase {
public:
    void Start() override
    {
        ActionBase::Start();
        Pending();
        Finish();
    }
};
