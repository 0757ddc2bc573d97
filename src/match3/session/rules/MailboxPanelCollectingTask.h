#pragma once

#include "match3/session/rules/GoalPanelTask.h"

namespace Match3Engine {

/// The goal of getting letters out of mailboxes, which close when it is met.
class MailboxPanelCollectingTask : public GoalPanelTask {
public:
    using GoalPanelTask::GoalPanelTask;

    static void CloseAllMailbox();

private:
    Routine CollectInto(PanelSlot slot, CollectItemData data) override;
};

} // namespace Match3Engine
