#pragma once

#include "match3/session/rules/GoalPanelTask.h"

namespace Match3Engine {

/// The goal of clearing grass that a large blocker has spread; more of it may come.
class MultiBlockPanelCollectingTask : public GoalPanelTask {
public:
    using GoalPanelTask::GoalPanelTask;

private:
    Routine CollectInto(PanelSlot slot, CollectItemData data) override;
};

} // namespace Match3Engine
