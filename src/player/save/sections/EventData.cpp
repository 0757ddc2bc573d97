#include "player/save/sections/EventData.h"

#include "engine/data/Json.h"
#include "engine/reflect/Describe.h"
#include "events/EventController.h"
#include "game/GameController.h"

void EventData::SEvent::Describe(engine::TypeBuilder<SEvent>& type)
{
    ENGINE_FIELDS(type, id, currencyType, started, progress, startDate, endDate, viewedStartCutscene,
                  viewedFinishCutscene, rewards, cutscenes, startCutsceneWaiting, startPopupWaiting);
}

void EventData::WheelStop::Describe(engine::TypeBuilder<WheelStop>& type)
{
    ENGINE_FIELDS(type, wheel, sector, price);
}

void EventData::Describe(engine::TypeBuilder<EventData>& type)
{
    type.Property(
        "items", [](const EventData& section) { return engine::ToJson(section.items); },
        [](EventData& section, const engine::Json& list) {
            section.items.clear();
            if (!list.IsArray())
                return;
            for (const engine::Json& element : list.Items())
                if (auto read = engine::TryParseJson<JSONSerializedElement>(element.Dump()))
                    section.items.push_back(std::move(*read));
        });
    ENGINE_FIELDS(type, wheelStop);
}

engine::Json EventData::Stored(const EventData& section)
{
    return engine::ToJson(section);
}

void EventData::Restore(EventData& section, const engine::Json& json)
{
    section = EventData();
    if (json.IsObject())
        if (auto read = engine::TryParseJson<EventData>(json.Dump()))
            section = std::move(*read);
}

[[maybe_unused]] static const bool storable = SerializationHelper::Allow<EventData::SEvent>("EventData+SEvent");

void EventData::Update()
{
    const auto game = GameController::HasInstance() ? GameController::Instance() : engine::Ref<GameController>();
    const auto controller = game ? game->EventController() : nullptr;
    // Between a soft reset's clearing and the reload from the save, the empty map is no news.
    if (!controller || controller->IsWaitingForReInit())
        return;
    events.clear();
    // Each event keeps the record it was first saved into.
    const auto add = [this](EventItem& item) {
        const std::shared_ptr<SEvent> record = item.GetSaveData();
        item.Save(*record);
        events.push_back(record);
    };
    for (const auto& [id, item] : controller->Events())
        add(*item);
    // An ended event that has not had its closing yet is kept for the next start.
    for (const auto& item : controller->Ending())
        add(*item);
}

std::shared_ptr<EventData::SEvent> EventData::GetEventSave(const std::string& id) const
{
    const auto found = std::ranges::find(events, id, &SEvent::id);
    return found != events.end() ? *found : nullptr;
}
