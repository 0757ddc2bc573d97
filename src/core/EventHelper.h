#pragma once

#include "engine/base/Event.h"

/// Calls callbacks that may be unset. What a listener throws reaches the caller.
struct EventHelper {
    template <class... Parameters, class... Args>
    static void SafeCall(const std::function<void(Parameters...)>& callback, Args&&... args)
    {
        // The copy lets a callback replace or clear the field that holds it.
        if (const auto held = callback)
            held(std::forward<Args>(args)...);
    }

    template <class... Parameters, class... Args>
    static void SafeCall(const engine::Event<Parameters...>& event, Args&&... args)
    {
        event.Raise(std::forward<Args>(args)...);
    }
};
