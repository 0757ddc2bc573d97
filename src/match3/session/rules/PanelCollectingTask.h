#pragma once

#include "match3/session/rules/GoalPanelTask.h"

namespace Match3Engine {

/// An ordinary goal: a copy of each item pops up and flies to the panel.
class PanelCollectingTask : public GoalPanelTask {
public:
    using GoalPanelTask::GoalPanelTask;

    /// Flies a score item to the score label.
    static Routine ScoreBubbleCollect(CollectItemData data);

private:
    Routine CollectInto(PanelSlot slot, CollectItemData data) override;
    float PopUp(Ref<SceneObject> copy, const CollectItemData& data);
    static Routine TakeOff(Ref<SceneObject> copy, int id);
    static float Fly(Ref<SceneObject> copy, Vec3 target, const CollectItemData& data);

    /// The drawing order of the latest copy.
    int orderid = 100;
};

} // namespace Match3Engine
