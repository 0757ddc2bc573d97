#pragma once

#include "cutscenes/IActionsContainer.h"
#include "cutscenes/Node.h"

#include <string>
#include <vector>

class ActionNode;
class ConditionNode;

/// One stored idle stage of a town character: its weight in the character's draw, the conditions that must all hold
/// for it to be drawn, and its actions.
class ActionIdleNode : public Node, public IActionsContainer {
public:
    static void Describe(engine::TypeBuilder<ActionIdleNode>& type);

    /// Appends the conditions, then the actions, of the nodes that make one.
    void SetActions(const std::shared_ptr<ActionStage>& stage) const override;

    std::string stageName = "idle";
    int weight = 0;
    std::vector<engine::Asset<ConditionNode>> condition;
    std::vector<engine::Asset<ActionNode>> action;
};
