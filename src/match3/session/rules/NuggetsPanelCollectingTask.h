#pragma once

#include "match3/session/rules/GoalPanelTask.h"

namespace Match3Engine {

/// The goal of shaking nuggets loose.
class NuggetsPanelCollectingTask : public GoalPanelTask {
public:
    using GoalPanelTask::GoalPanelTask;

private:
    Routine CollectInto(PanelSlot slot, CollectItemData data) override;
};

} // namespace Match3Engine
