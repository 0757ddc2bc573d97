/*
 * Flies a copy of a letter to the goal panel, counts it on arrival, and closes all cached
 * mailboxes when `CountArrival` returns true.
 */
#include "match3/session/rules/MailboxPanelCollectingTask.h"

#include "match3/elements/blocks/Mailbox.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

Routine MailboxPanelCollectingTask::CollectInto(PanelSlot slot, CollectItemData data)
{
    // A simple item skips the flight and `_collectedWithoutFly`, but still counts as an arrival.
    if (!data.simple) {
        ++_collectedWithoutFly;
        const auto letter = MakeCopy(data);
        DrawOverPanel(letter);
        co_await FlyAsKeepsake(letter, slot, 1.2f, 1);
    }
    if (CountArrival())
        CloseAllMailbox();
}

void MailboxPanelCollectingTask::CloseAllMailbox()
{
    engine::Log("CloseMailbox");
    for (const auto& mailbox : FieldAssistant::GetCachedItems<Mailbox>())
        mailbox->CloseMailbox();
}

} // namespace Match3Engine
