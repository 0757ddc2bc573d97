#pragma once

#include "match3/session/rules/GoalPanelTask.h"

namespace Match3Engine {

/// The goal of digging diamonds out of the ground, one or three at a time.
class GroundDiamondsPanelCollectingTask : public GoalPanelTask {
public:
    using GoalPanelTask::GoalPanelTask;

private:
    Routine CollectInto(PanelSlot slot, CollectItemData data) override;
    static Ref<SceneObject> MakeDiamond(const CollectItemData& data, Vec3 offset, int skin);
};

} // namespace Match3Engine
