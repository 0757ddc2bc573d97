/*
 * Supplies the default for nodes that do not override `GetCondition`: a base condition, whose
 * state stays false because its `Update` does nothing.
 */
#include "cutscenes/conditions/ConditionNode.h"

#include "core/Pending.h"
#include "cutscenes/conditions/ActionConditionBase.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(ConditionNode, Node);

std::shared_ptr<ActionConditionBase> ConditionNode::GetCondition() const
{
    Pending();
    return std::make_shared<ActionConditionBase>();
}
