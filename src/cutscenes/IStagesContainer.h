#pragma once

#include <memory>
#include <vector>

class ActionStage;

/// A stored set of stages, such as a character's idle scenes.
class IStagesContainer {
public:
    virtual ~IStagesContainer() = default;

    /// Appends a new stage for each of its stored stages.
    virtual void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) const = 0;
};
