#include "player/save/sections/EventData.h"

#include "engine/base/Log.h"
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
    ENGINE_FIELDS(type, items, wheelStop);
}

void EventData::OnAfterRead(engine::ReadContext& context)
{
    events.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::ReadContext::Scope list(context, "items");
        const engine::ReadContext::Scope element(context, i);
        try {
            if (auto record = SerializationHelper::Deserialize<SEvent>(items[i], context))
                events.push_back(std::move(record));
        } catch (const std::exception& failure) {
            engine::LogError("{} {}", failure.what(), items[i].JSONnodeData);
        }
    }
    // A price that had to be mended is not known: nothing is given back for it rather than what was never paid.
    if (context.Reported("wheelStop.price") || wheelStop.price < 0) {
        const engine::ReadContext::Scope stop(context, "wheelStop");
        const engine::ReadContext::Scope price(context, "price");
        if (wheelStop.price != 0)
            context.OutOfRange(fmt::format("{} is not known to have been paid, and 0 is taken", wheelStop.price));
        wheelStop.price = 0;
    }
}

void engine::Codec<EventData>::Read(EventData& value, const Json& json, ReadContext& context)
{
    try {
        TypeOf<EventData>().Read(&value, json, context);
    } catch (const Error& failure) {
        LogWarning("the events' section of the save is damaged, and starts afresh: {}", failure.what());
        value = EventData();
    }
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
