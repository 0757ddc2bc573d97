#pragma once

#include "match3/session/rules/GoalPanelTask.h"

namespace Match3Engine {

/// Takes every coin and is never met. It counts downward from 0, so the panel's "still missing" shows the coins.
class GoldCoinPanelCollectingTask : public GoalPanelTask {
public:
    using GoalPanelTask::GoalPanelTask;

    bool Complete() const override { return false; }
    bool CompleteProcces() const override { return false; }
    static void CallLevelComplete();
    /// The coins taken, those still flying to the panel included.
    int Taken() const { return _taken; }

private:
    Routine CollectInto(PanelSlot slot, CollectItemData data) override;

    int _taken = 0;
};

} // namespace Match3Engine
