#pragma once

#include "core/Basics.h"
#include "engine/ui/pointer/PointerEvent.h"

/// What a handler of a town object's tap or hold is told.
struct InteractArgs {
    explicit InteractArgs(Ref<SceneObject> source) : Source(std::move(source)) {}

    Ref<SceneObject> Source;
    engine::PointerEvent PointerData;
};

struct InteractClickArgs : InteractArgs {
    using InteractArgs::InteractArgs;

    /// Seconds from the finger going down to the tap.
    float ClickDuration = 0;
};

struct InteractPressArgs : InteractArgs {
    using InteractArgs::InteractArgs;

    /// Seconds that the finger has been held down.
    float PressDuration = 0;
};
