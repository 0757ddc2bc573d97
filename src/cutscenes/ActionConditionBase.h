#pragma once

#include "core/Pending.h"

/// A condition of the story, as a stage tests it.
class ActionConditionBase {
public:
    virtual ~ActionConditionBase() = default;

    /// Tests the condition again.
    virtual void Update() { Pending(); }
    /// Whether it held at the last `Update`.
    virtual bool GetState() const
    {
        Pending();
        return false;
    }
};
