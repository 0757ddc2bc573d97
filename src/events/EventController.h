#pragma once

#include "core/Pending.h"
#include "events/EventItem.h"

#include <memory>
#include <string>

/// Runs the live events: which are open, their timers and their town notices.
class EventController {
public:
    /// Forgets every running event.
    void Clear() { Pending(); }
    /// Starts the events again from the save.
    void Restart() { Pending(); }
    /// Brings the events' state and town notices up to date.
    void UpdateEvents() { Pending(); }
    /// The special event of that key; false when there is none.
    bool TryGetByKey(const std::string& /*id*/, std::shared_ptr<EventItem>& /*item*/) const
    {
        Pending();
        return false;
    }
};
