/*
 * Holds the base behaviour of an event, in which starting, updating and ending first make sure
 * that `Init` has run. Dates and the started flag pass to and from whichever record the caller
 * hands to `Load` and `Save`.
 */
#include "events/EventItem.h"

#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(EventItem, Node);

void EventItem::Describe(engine::TypeBuilder<EventItem>& type)
{
    ENGINE_FIELDS(type, id, popupName, notificationName);
}

void EventItem::Init()
{
    // The flag is private, so an override of `Init` that does not call this one leaves it false
    // and is run again by the next step.
    m_Inited = true;
}

void EventItem::StartEvent()
{
    if (!m_Inited)
        Init();
    m_Started = true;
}

void EventItem::UpdateEvent()
{
    if (!m_Inited)
        Init();
}

void EventItem::EndEvent()
{
    if (!m_Inited)
        Init();
}

int EventItem::GetSecondsLeft() const
{
    return m_EndDate - DateTimeUtils::GetCurrentTime();
}

std::shared_ptr<EventItem::SEvent> EventItem::GetSaveData()
{
    if (!m_SaveEventData)
        m_SaveEventData = CreateNewSaveData();
    return m_SaveEventData;
}

void EventItem::Load(const SEvent& sEventData)
{
    // A 0 in the record means no date, so a date that was set before the load survives it.
    if (sEventData.startDate != 0)
        m_StartDate = sEventData.startDate;
    if (sEventData.endDate != 0)
        m_EndDate = sEventData.endDate;
    m_Started = sEventData.started;
}

void EventItem::Save(SEvent& sEventData) const
{
    sEventData.id = id;
    sEventData.startDate = m_StartDate;
    sEventData.endDate = m_EndDate;
    sEventData.started = m_Started;
}
