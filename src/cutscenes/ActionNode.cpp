/*
 * Describes the flag that node kinds share; the base kind makes no action, and `ActionStage::Add`
 * ignores its null.
 */
#include "cutscenes/ActionNode.h"

#include "cutscenes/ActionBase.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(ActionNode, Node);

void ActionNode::Describe(engine::TypeBuilder<ActionNode>& type)
{
    ENGINE_FIELDS(type, DoNotWaitForFinish);
}

std::shared_ptr<ActionBase> ActionNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    return nullptr;
}
