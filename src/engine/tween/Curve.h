#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class Json;
class ReadContext;
template <class T>
struct Codec;

/// A value that changes over time through keyframes; outside its keys it holds the first or last value.
///
/// In JSON (see docs/formats/clips.md): `1.5` is constant; `"OutBack"` runs from 0 to 1 with that ease; `[0, 1, 0.5]`
/// spreads values evenly over times 0 to 1; `[[0, 1], [0.2, 1.3, "OutQuad"], [1, 0]]` lists [time, value, ease into
/// this key]. A leading name, `["Linear", 0, 1, 0]`, is the ease of all keys that name none.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How the value arrives here. Without one it flows smoothly through the keys and never overshoots them.
        std::optional<Ease> ease;
    };

    /// A curve without keys, which is 0 everywhere.
    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    /// From 0 at time 0 to 1 at time 1.
    explicit Curve(Ease ease) : Curve({{0, 0}, {1, 1, ease}}) {}
    static Curve Constant(float value) { return Curve(std::vector<Key>{{0, value}}); }

    /// Throws an `Error` when the node is no curve.
    static Curve FromJson(const Json& json);
    Json ToJson() const;

    float Evaluate(float time) const;

    bool IsEmpty() const { return keys.empty(); }
    /// The time of the last key.
    float Length() const { return keys.empty() ? 0 : keys.back().time; }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
    std::vector<float> slopes;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Json& json, ReadContext& context);
    static Json Write(const Curve& curve);
};

} // namespace engine
