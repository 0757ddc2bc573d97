#pragma once

#include "engine/assets/Assets.h"
#include "engine/data/OrderedMap.h"
#include "events/EventItem.h"

#include <memory>
#include <string>
#include <vector>

class SpecialEventSettings;
struct BaseServerResponce;

/// Keeps the player's live special events: which exist, their dates, whether each has started, and their saved
/// progress.
///
/// It owns the save section `EventData` and merges the events list of the game server. The game controller makes it
/// once at start; events start, update and end each time the town becomes the active scene, not on a timer, and their
/// badges on the town screen are rebuilt at the same moments. A soft reset clears it, and the next scene brings it back
/// from the save. It hands on the live events (`Events`) to the cutscene conditions and the badges.
class EventController {
public:
    using EventMap = engine::OrderedMap<std::string, engine::Asset<EventItem>>;

    EventController();

    /// Reads the settings, loads the saved events and asks the server for its list.
    void Init();
    /// Makes the live events of the save, then starts them.
    void Load();
    /// Merges an events list of the server: {"data": [{"id", "start", "end"}]}, dates "yyyy-MM-dd".
    void AddEventByJson(const std::string& resp);
    /// Refreshes the badges and starts every available event.
    void StartEvents();
    /// Refreshes the badges, ends the events whose time is over, starts or updates the others.
    void UpdateEvents();
    /// Rebuilds the event badges of the town screen, while the town is the active scene.
    void ShowSpecialEventNotificationOnLocation();
    /// Empties the live events until the next `Restart`.
    void Clear();
    /// Everything again after `Clear`, or else the set-up of every available event.
    void Restart();

    /// A live id only.
    engine::Asset<EventItem> GetByKey(const std::string& key) const;
    bool TryGetByKey(const std::string& key, std::shared_ptr<EventItem>& item) const;
    bool HasEvent(const std::string& key) const { return m_Events.contains(key); }
    const EventMap& Events() const { return m_Events; }
    /// Events that had ended when the game started and still owe the town what they held back, such as their closing
    /// cutscene; they are no live events, and leave at the first return to the town, which ends them once more.
    const std::vector<engine::Asset<EventItem>>& Ending() const { return m_Ending; }
    /// While set, the map is empty on purpose and the save must not take it.
    bool IsWaitingForReInit() const { return m_ReInit; }

    /// The answer of the events request. An accepted list is merged; the next town entry starts its events.
    void OnGotSpecialEventsCallback(const BaseServerResponce& response, const std::string& text);

    /// Start and end of a server date, as Unix seconds at that day's midnight in UTC; 0 for a bad date.
    static int ParseDate(const std::string& date);

private:
    engine::Asset<SpecialEventSettings> m_Settings;
    EventMap m_Events;
    std::vector<engine::Asset<EventItem>> m_Ending;
    bool m_ReInit = false;
    /// Lets an answer that comes after the controller has gone find nothing to do.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
