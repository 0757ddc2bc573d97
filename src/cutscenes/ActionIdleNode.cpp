/*
 * Turns a stored idle stage's nodes into live conditions and actions on the stage it is given. It
 * only appends, so filling the same stage twice would double both lists.
 */
#include "cutscenes/ActionIdleNode.h"

#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ActionNode.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/ConditionNode.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(ActionIdleNode, Node);

void ActionIdleNode::Describe(engine::TypeBuilder<ActionIdleNode>& type)
{
    ENGINE_FIELDS(type, stageName, weight, condition, action);
}

void ActionIdleNode::SetActions(const std::shared_ptr<ActionStage>& stage) const
{
    for (const auto& node : condition) {
        if (!node)
            continue;
        // A node may make no condition; nothing is added then, so the list holds no nulls.
        if (auto made = node->GetCondition()) {
            made->SetParentStage(stage);
            stage->Conditions.push_back(std::move(made));
        }
    }
    for (const auto& node : action)
        if (node)
            stage->Add(node->GetAction(stage));
}
