#pragma once

#include "cutscenes/Node.h"

#include <memory>

class ActionConditionBase;

/// The stored form of a cutscene condition.
class ConditionNode : public Node {
public:
    /// A new runtime condition. While cutscenes are closed it never holds.
    virtual std::shared_ptr<ActionConditionBase> GetCondition() const;
};
