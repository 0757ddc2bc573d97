#pragma once

#include "engine/data/Json.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Keyframes as curves and clip tracks write them, with their values not yet interpreted.
struct KeyList {
    struct Key {
        float time = 0;
        Json value;
        std::optional<Ease> ease;
    };

    /// Throws an `Error` for a malformed list.
    static KeyList Read(const Json& json);

    /// Ordered by time.
    std::vector<Key> keys;
    /// The values came without times, and were spread over 0 to 1.
    bool spread = false;
};

/// Throws an `Error` unless the node names an ease.
Ease ReadEase(const Json& name);

} // namespace engine
