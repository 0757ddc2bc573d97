#pragma once

#include "cutscenes/IActionsContainer.h"
#include "cutscenes/Node.h"

#include <string>
#include <vector>

class ActionNode;

/// One stored stage of a cutscene: its actions in playing order.
class ActionStageNode : public Node, public IActionsContainer {
public:
    static void Describe(engine::TypeBuilder<ActionStageNode>& type);

    /// Appends the action of each node that makes one, in order.
    void SetActions(const std::shared_ptr<ActionStage>& stage) const override;

    /// A disabled stage is left out when the whole cutscene is read, but can still be asked for by name.
    bool enable = true;
    std::string stageName = "stage";
    std::vector<engine::Asset<ActionNode>> action;
};
