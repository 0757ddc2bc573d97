/*
 * Lets a cutscene ask about waiting mail: the stored node passes its flag to a new condition,
 * which looks in the mail manager on each call.
 */
#include "cutscenes/conditions/MailConditions.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "social/mail/MailManager.h"

ENGINE_TYPE(MailWaitingNode, ConditionNode);

static const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<MailWaitingNode>(NodeGroupAttribute::GroupConstants::MAIL),
};

bool ActionConditionMailWaiting::GetState() const
{
    // Without a manager the mailbox counts as empty, so `waiting` false then gives true.
    const bool any = MailManager::HasInstance() && !MailManager::Instance()->mails.empty();
    return any == waiting;
}

void MailWaitingNode::Describe(TypeBuilder<MailWaitingNode>& type)
{
    ENGINE_FIELDS(type, waiting);
}

std::shared_ptr<ActionConditionBase> MailWaitingNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionMailWaiting>();
    condition->waiting = waiting;
    return condition;
}
