/*
 * Fills a stage from its stored form, appending in list order what each action node makes.
 */
#include "cutscenes/ActionStageNode.h"

#include "cutscenes/ActionNode.h"
#include "cutscenes/ActionStage.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(ActionStageNode, Node);

void ActionStageNode::Describe(engine::TypeBuilder<ActionStageNode>& type)
{
    ENGINE_FIELDS(type, enable, stageName, action);
}

void ActionStageNode::SetActions(const std::shared_ptr<ActionStage>& stage) const
{
    // A null node is skipped here, a null action by `ActionStage::Add`.
    for (const auto& node : action)
        if (node)
            stage->Add(node->GetAction(stage));
}
