/*
 * Opens the event's popup at its start, or holds it back in a saved flag until the town is shown.
 */
#include "events/special/PopupPart.h"

#include "cutscenes/ActionManager.h"
#include "engine/reflect/Describe.h"
#include "events/special/SpecialEventItem.h"

ENGINE_TYPE(PopupPart, EventPart);

void PopupPart::Describe(engine::TypeBuilder<PopupPart>& type)
{
    ENGINE_FIELDS(type, shopPopupAtStartGame);
}

void PopupPart::StartEvent()
{
    // A popup turned away here is not put off: the waiting flag is set only further down.
    if (ActionManager::IsRunning() || !shopPopupAtStartGame || !EventItem())
        return;
    m_WaitingForTown = !TownIsShown();
    if (!m_WaitingForTown)
        EventItem()->ShowPopup();
}

void PopupPart::Save(SEvent& sEvent) const
{
    EventPart::Save(sEvent);
    sEvent.startPopupWaiting = m_WaitingForTown;
}

void PopupPart::Load(const SEvent& sEvent)
{
    EventPart::Load(sEvent);
    m_WaitingForTown = sEvent.startPopupWaiting;
}

void PopupPart::UpdateEvent()
{
    // Goes through StartEvent again, so its checks apply anew and the flag returns if the town is
    // still not shown.
    if (std::exchange(m_WaitingForTown, false))
        StartEvent();
}
