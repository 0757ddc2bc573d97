#pragma once

#include "cutscenes/Node.h"
#include "player/save/sections/EventData.h"

#include <memory>

class SpecialEventItem;

/// A piece of behaviour of a special event: a level track, rewards, town idles, a popup, a currency, cutscenes. Each
/// live event owns copies of its template's parts and hands itself to them on every `Init`.
class EventPart : public Node, public std::enable_shared_from_this<EventPart> {
public:
    using SEvent = EventData::SEvent;

    static void Describe(engine::TypeBuilder<EventPart>& type);

    virtual void OnInit() = 0;
    virtual void StartEvent() {}
    virtual void UpdateEvent() {}
    virtual void EndEvent() {}
    virtual void Save(SEvent& /*sEvent*/) const {}
    virtual void Load(const SEvent& /*sEvent*/) {}
    /// Whether it holds back a cutscene or a popup for the next return to the town, which can show them.
    virtual bool WaitsForTown() const { return false; }

    /// Takes the owner, then sets itself up.
    void Init(SpecialEventItem* item);
    /// The owning event; null before the first `Init`.
    SpecialEventItem* EventItem() const { return m_EventItem; }

protected:
    /// Whether the town's screen is there for a cutscene's dialogues and for the event's popup: not yet while the game
    /// starts.
    static bool TownIsShown();

private:
    SpecialEventItem* m_EventItem = nullptr;
};
