#pragma once

#include "cutscenes/Node.h"

#include <memory>
#include <string>

class ActionConditionBase;

/// A stored condition. `GetCondition` makes a new condition of the node's kind with the node's fields copied into
/// it; idle stages, shop items, trainings, passers-by and events keep lists of these.
///
/// To add a node kind: derive from this, describe its fields, register it with `ENGINE_TYPE(MyNode, ConditionNode)`
/// and override `GetCondition` and `Type`.
class ConditionNode : public Node {
public:
    /// The node's kind word; a label.
    virtual std::string Type() const { return "BaseType"; }
    /// Kind words are fixed; the value is ignored.
    virtual void SetType(const std::string& /*value*/) {}
    /// The condition to test; none for the base.
    virtual std::shared_ptr<ActionConditionBase> GetCondition() const { return nullptr; }
};
