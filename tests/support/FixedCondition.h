#pragma once

#include <cstddef>
#include <memory>

#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"

/// A condition that holds as the test says, and counts how often it was tested.
class FixedCondition : public ActionConditionBase {
public:
    explicit FixedCondition(bool holds) : holds(holds) {}
    void Update() override { ++updates; }
    bool GetState() const override { return holds; }

    bool holds;
    int updates = 0;
};

/// A stored condition that yields a fixed one, or none.
class FixedConditionNode : public ConditionNode {
public:
    explicit FixedConditionNode(bool holds) : condition(std::make_shared<FixedCondition>(holds)) {}
    explicit FixedConditionNode(std::shared_ptr<FixedCondition> condition) : condition(std::move(condition)) {}
    explicit FixedConditionNode(std::nullptr_t) {}
    std::shared_ptr<ActionConditionBase> GetCondition() const override { return condition; }

    std::shared_ptr<FixedCondition> condition;
};
