#pragma once

#include "core/Pending.h"
#include "cutscenes/Node.h"
#include <memory>

class ActionConditionBase;

/// A stored condition of the story.
class ConditionNode : public Node {
public:
    /// The condition to test; null while the node describes none.
    virtual std::shared_ptr<ActionConditionBase> GetCondition() const
    {
        Pending();
        return nullptr;
    }
};
