#pragma once

#include "match3/session/rules/GoalPanelTask.h"

namespace Match3Engine {

/// The goal of uncovering treasure maps; the map itself leaves the board for the panel.
class TreasureMapPanelCollectingTask : public GoalPanelTask {
public:
    using GoalPanelTask::GoalPanelTask;

private:
    Routine CollectInto(PanelSlot slot, CollectItemData data) override;
};

} // namespace Match3Engine
