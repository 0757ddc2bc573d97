#pragma once

#include "match3/session/rules/CollectingTask.h"

namespace Match3Engine {

/// The goal of one board element, which draws items to itself. It is not shown and not needed to win.
class TargetHiddenTask : public CollectingTask {
public:
    TargetHiddenTask(int targetId, int need);

    bool IsNeedToComplete() const override { return false; }
    bool Main() const override { return false; }
    using CollectingTask::Dispose;

    /// Where the items fly.
    Ref<SceneObject> target;
    /// The `ChipType` of the element, which decides the flight.
    int taskTargetType = 0;

protected:
    Routine DoCollectAction(CollectItemData data) override;
    void Dispose(bool disposing) override;

private:
    Routine AwaitLanding(Ref<SceneObject> copy, float flight);
    bool FliesIntoBottle() const;
};

} // namespace Match3Engine
