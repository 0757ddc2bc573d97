/*
 * Keeps the running events by id, restores them from the save and brings them in line with the
 * server's list. `Init` loads the saved events at once and then asks the server, whose answer
 * comes later through `OnGotSpecialEventsCallback` and `AddEventByJson`. `UpdateEvents` then
 * starts, updates or ends each item by its dates. Items that ran out before loading wait in a
 * second list if their closing needs the town. After `Clear`, `Restart` goes through the whole of
 * `Init` again.
 */
#include "events/EventController.h"

#include "content/AssetBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "engine/data/Json.h"
#include "engine/scene/Scenes.h"
#include "events/special/SpecialEventItem.h"
#include "events/special/SpecialEventSettings.h"
#include "events/special/UIEventNotificationController.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/transport/GameServerResponse.h"

using namespace engine;

namespace {

// Points into the live save data, and is null while there is no storage, so each caller checks it.
EventData* Section()
{
    return StorageController::HasInstance() ? &StorageController::Instance()->Data().eventData : nullptr;
}

/// Sets an event's dates from an element of the server's list.
void SetDates(EventItem& item, const Json& element)
{
    item.SetStartDate(EventController::ParseDate(element["start"].AsString()));
    item.SetEndDate(EventController::ParseDate(element["end"].AsString()));
}

} // namespace

EventController::EventController()
{
    Init();
}

int EventController::ParseDate(const std::string& date)
{
    return DateTimeUtils::ParceDateString(date);
}

void EventController::Init()
{
    m_Settings = AssetBundlesLoader::GetSpecialEventsSettings();
    // Saved events are in the map before the request goes out, so the answer finds them there and
    // only moves their dates.
    Load();
    // While the player is not logged in, nothing is sent and no answer comes.
    const std::weak_ptr<bool> alive = m_Alive;
    GameServer::Instance().GetEvents([this, alive](const GameServerResponse<Json>& answer) {
        // The callback holds a bare `this`, which may be gone when the answer arrives; the weak
        // pointer tells.
        if (alive.expired())
            return;
        // The list is wrapped under "data" again because `AddEventByJson` looks for it there.
        OnGotSpecialEventsCallback(answer, answer.data ? Json().Set("data", *answer.data).Dump() : std::string());
    });
}

void EventController::Load()
{
    EventData* section = Section();
    if (section && m_Settings) {
        for (const auto& record : section->events) {
            if (!record)
                continue;
            const Asset<EventItem> item = m_Settings->GetItem(record->id);
            if (!item)
                continue;
            // The record must be loaded before the time left is asked for, since that depends on
            // its dates.
            item->Load(*record);
            if (item->GetSecondsLeft() < 0) {
                // Not kept: its record goes with the next save, or once the town has played its closing.
                item->EndEvent();
                // Such an item gets `EndEvent` twice: just now, and again from `UpdateEvents`.
                if (item->WaitsForTown())
                    m_Ending.push_back(item);
                continue;
            }
            m_Events[record->id] = item;
            // An event that is not available yet is kept in the map without being initialised.
            if (item->IsAvailable())
                item->Init();
        }
    }
    StartEvents();
}

void EventController::AddEventByJson(const std::string& resp)
{
    // Text that does not parse becomes an empty value, which fails the array check below and
    // changes nothing.
    const Json root = Json::TryParse(resp).value_or(Json());
    const Json data = root.IsObject() ? root["data"] : Json();
    if (!data.IsArray())
        return;
    EventData* section = Section();
    for (const Json& element : data.Items()) {
        if (!element.IsObject())
            continue;
        const std::string id = element["id"].AsString();
        // A live event keeps its progress and its item; only the dates are replaced.
        if (const auto live = m_Events.find(id); live != m_Events.end()) {
            SetDates(*live->second, element);
            continue;
        }
        const Asset<EventItem> item = m_Settings ? m_Settings->GetItem(id) : nullptr;
        if (!item)
            continue;
        SetDates(*item, element);
        // Only a negative rest counts as over, so an event with exactly 0 seconds left is still
        // taken in.
        if (item->GetSecondsLeft() < 0)
            continue;
        m_Events[id] = item;
        if (const auto saved = section ? section->GetEventSave(id) : nullptr) {
            item->Load(*saved);
            // The list's dates win over the saved ones.
            SetDates(*item, element);
        }
        if (item->IsAvailable())
            item->Init();
    }
}

void EventController::StartEvents()
{
    ShowSpecialEventNotificationOnLocation();
    for (const auto& [id, item] : m_Events)
        if (item->IsAvailable())
            item->StartEvent();
}

void EventController::UpdateEvents()
{
    ShowSpecialEventNotificationOnLocation();
    // A part may open a popup or a cutscene; the map stays as it is meanwhile.
    const EventMap events = m_Events;
    for (const auto& [id, item] : events) {
        // An ended item stays in the map, so `EndEvent` has to bear being called on later updates
        // too.
        if (item->GetSecondsLeft() < 0)
            item->EndEvent();
        else if (item->IsAvailable())
            item->IsStarted() ? item->UpdateEvent() : item->StartEvent();
    }
    // What ended while the game was closed has the town for its closing now, once.
    for (const auto& item : std::exchange(m_Ending, {}))
        item->EndEvent();
}

void EventController::ShowSpecialEventNotificationOnLocation()
{
    if (Scenes::ActiveScene() != SceneLoader::Town || !GameController::HasInstance())
        return;
    const Ref<UIGameWindow> town = GameController::Instance()->GameUI;
    if (!town || !town->eventNotificationController)
        return;
    // Notifications are rebuilt from nothing each time, which is how those of ended events
    // disappear. Only special events that are available get one back.
    town->eventNotificationController->HideAllNotifications();
    for (const auto& [id, item] : m_Events)
        if (item->IsAvailable())
            if (const auto special = std::dynamic_pointer_cast<SpecialEventItem>(item))
                town->eventNotificationController->ShowNotification(special);
}

void EventController::Clear()
{
    // Without this flag `Restart` would merely initialise the items in the map, and there are none
    // left after clearing.
    m_ReInit = true;
    m_Events.clear();
    m_Ending.clear();
}

void EventController::Restart()
{
    if (m_ReInit) {
        m_ReInit = false;
        Init();
        return;
    }
    for (const auto& [id, item] : m_Events)
        if (item->IsAvailable())
            item->Init();
}

Asset<EventItem> EventController::GetByKey(const std::string& key) const
{
    // An unknown key throws here; `TryGetByKey` is for keys that may be missing.
    return m_Events.at(key);
}

bool EventController::TryGetByKey(const std::string& key, std::shared_ptr<EventItem>& item) const
{
    const auto found = m_Events.find(key);
    // The caller's pointer is overwritten in either case, and is null after a miss.
    item = found != m_Events.end() ? found->second : nullptr;
    return item != nullptr;
}

void EventController::OnGotSpecialEventsCallback(const BaseServerResponce& response, const std::string& text)
{
    Log("OnGotSpecialEventsCallback ");
    // Only an `Ok` answer touches the events. After any other status the ones from the save carry
    // on with their saved dates.
    switch (response.Status()) {
    case GameServerResponseStatus::Ok:
        // The next town entry starts what the list brings.
        AddEventByJson(text);
        break;
    case GameServerResponseStatus::GameError: Log("OnGotSpecialEventsCallback .GameError"); break;
    case GameServerResponseStatus::TokenExpire: Log("OnGotSpecialEventsCallback TokenExpire "); break;
    default: Log("OnGotSpecialEventsCallback response == null"); break;
    }
}
