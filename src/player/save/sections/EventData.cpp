#include "player/save/sections/EventData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

void EventData::SEvent::Describe(engine::TypeBuilder<SEvent>& type)
{
    ENGINE_FIELDS(type, id, currencyType, started, progress, startDate, endDate, viewedStartCutscene,
                  viewedFinishCutscene, rewards, cutscenes);
}

void EventData::Describe(engine::TypeBuilder<EventData>& type)
{
    ENGINE_FIELDS(type, items);
}

[[maybe_unused]] static const bool storable = SerializationHelper::Allow<EventData::SEvent>("EventData+SEvent");

void EventData::Update()
{
    Pending();
}

std::shared_ptr<EventData::SEvent> EventData::GetEventSave(const std::string& id) const
{
    const auto found = std::ranges::find(events, id, &SEvent::id);
    return found != events.end() ? *found : nullptr;
}
