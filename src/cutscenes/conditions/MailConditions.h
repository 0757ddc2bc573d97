#pragma once

#include "core/Basics.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"

/// Whether a story letter waits in the town's mailbox, the envelope of the notifications panel, or none does (with
/// `waiting` false). Lives and gifts of the lives inbox are no letters. It looks when asked, without `Update`.
class ActionConditionMailWaiting : public ActionConditionBase {
public:
    bool GetState() const override;

    bool waiting = true;
};

/// "mailwaiting": a stored `ActionConditionMailWaiting`, so that nobody in the town speaks of a letter that the
/// mailbox does not hold.
class MailWaitingNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<MailWaitingNode>& type);

    std::string Type() const override { return "mailwaiting"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    bool waiting = true;
};
