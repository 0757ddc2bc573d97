#pragma once

#include "core/Pending.h"

/// A special event of the town, with its dates and parts.
class EventItem {
public:
    virtual ~EventItem() = default;

    /// Whether it is available and has been set up.
    virtual bool IsAvailableAndInited() const
    {
        Pending();
        return false;
    }
};
