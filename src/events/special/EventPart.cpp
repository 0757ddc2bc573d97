#include "events/special/EventPart.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(EventPart, Node);

void EventPart::Describe(engine::TypeBuilder<EventPart>& /*type*/) {}

void EventPart::Init(SpecialEventItem* item)
{
    m_EventItem = item;
    OnInit();
}
