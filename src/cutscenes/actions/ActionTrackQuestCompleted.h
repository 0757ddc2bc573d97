#pragma once

#include "core/Pending.h"
#include "cutscenes/ActionBase.h"

/// The closing action of a finished quest: it reports the quest's completion.
class ActionTrackQuestCompleted : public ActionBase {
public:
    void Start() override
    {
        ActionBase::Start();
        Pending();
        Finish();
    }
};
