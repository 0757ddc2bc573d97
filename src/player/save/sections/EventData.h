#pragma once

#include "engine/reflect/Codec.h"
#include "player/SoftCurrencyType.h"
#include "player/save/BaseData.h"
#include "player/save/SerializationHelper.h"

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
        /// The start's cutscene was asked for before the town was there, and plays on the next return to it.
        bool startCutsceneWaiting = false;
        /// Likewise the popup that the event shows as it starts.
        bool startPopupWaiting = false;
    };

    /// A stop of the wheel of fortune that was paid for, by coins or a video, and whose prize has not been given yet.
    /// The wheel writes it in the save that takes the price and clears it in the one that gives the prize; the next
    /// start settles what a game ended in between still owes.
    struct WheelStop {
        static void Describe(engine::TypeBuilder<WheelStop>& type);

        bool IsOwed() const { return wheel >= 0; }

        /// The wheel, or -1 while nothing is owed.
        int wheel = -1;
        /// The prize's place among the wheel's prizes.
        int sector = -1;
        /// The coins that the stop cost.
        int price = 0;
    };

    static void Describe(engine::TypeBuilder<EventData>& type);

    void Update() override;
    void OnBeforeWrite() { SerializationHelper::SerializeNoAlloc(events, items); }
    /// Reads the events from their stored form. What is damaged in one of them is told of at its place inside it.
    void OnAfterRead(engine::ReadContext& context);

    /// Null for an event without a record.
    std::shared_ptr<SEvent> GetEventSave(const std::string& id) const;

    std::vector<std::shared_ptr<SEvent>> events;
    /// The stored form of `events`.
    std::vector<JSONSerializedElement> items;
    WheelStop wheelStop;
};

/// Where a reading stops at what is wrong, a damaged section leaves a fresh one, and never costs the rest of the save.
template <>
struct engine::Codec<EventData> {
    static void Read(EventData& value, const Json& json, ReadContext& context);
    static Json Write(const EventData& value) { return TypeOf<EventData>().Write(&value); }
};
