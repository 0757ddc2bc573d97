#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class TargetHiddenTask;

/// An element's own goal, which is not on the panel: collected chips of one id fly to the element.
class HiddenGoal {
public:
    /// Adds the task to the level, for the caller to subscribe to; none in a level without goals. `targetType` is the
    /// owner's `ChipType`, which picks the flight.
    std::shared_ptr<TargetHiddenTask> Open(int chipId, int need, Ref<SceneObject> target, int targetType);
    /// Takes the task out of the level; chips on their way still arrive.
    void Remove() const;
    /// For the owner's destruction.
    void Dispose();

    const std::shared_ptr<TargetHiddenTask>& Task() const { return task; }

private:
    std::shared_ptr<TargetHiddenTask> task;
};

} // namespace Match3Engine
