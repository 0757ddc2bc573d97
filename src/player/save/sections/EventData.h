#pragma once

#include "player/SoftCurrencyType.h"
#include "player/save/BaseData.h"
#include "player/save/SerializationHelper.h"

namespace engine {
class Json;
}

/// The save's record of the live events.
class EventData : public BaseData {
public:
    struct SEvent {
        static void Describe(engine::TypeBuilder<SEvent>& type);

        std::string id;
        SoftCurrencyType currencyType{};
        bool started = false;
        int progress = 0;
        int startDate = 0;
        int endDate = 0;
        bool viewedStartCutscene = false;
        bool viewedFinishCutscene = false;
        std::vector<int> rewards;
        std::vector<int> cutscenes;
    };

    static void Describe(engine::TypeBuilder<EventData>& type);

    void Update() override;
    void OnBeforeWrite() { SerializationHelper::SerializeNoAlloc(events, items); }
    void OnAfterRead() { SerializationHelper::DeserializeNoAlloc(items, events); }

    /// Null for an event without a record.
    std::shared_ptr<SEvent> GetEventSave(const std::string& id) const;

    /// The section as stored, and read back from what a save holds: a damaged section, or a damaged element of it,
    /// leaves a fresh one, or the others, and never costs the rest of the save.
    static engine::Json Stored(const EventData& section);
    static void Restore(EventData& section, const engine::Json& json);

    std::vector<std::shared_ptr<SEvent>> events;
    /// The stored form of `events`.
    std::vector<JSONSerializedElement> items;
};
