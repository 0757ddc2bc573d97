#pragma once

#include <memory>

class ActionStage;

/// A stored stage that can fill a runtime stage with its actions (and conditions).
class IActionsContainer {
public:
    virtual ~IActionsContainer() = default;

    virtual void SetActions(const std::shared_ptr<ActionStage>& stage) const = 0;
};
