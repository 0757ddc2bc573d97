#pragma once

#include "core/Pending.h"
#include "cutscenes/ActionBase.h"

/// Hides the text of the dialogue window; the dialogue's skip stops before it.
class ActionHideText : public ActionBase {
public:
    void Start() override
    {
        ActionBase::Start();
        Pending();
        Finish();
    }
};
