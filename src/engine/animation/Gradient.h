#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Json;
class ReadContext;
template <class T>
struct Codec;

/// A colour that changes from place 0 to place 1. Colour and alpha have separate keys; without keys it is opaque white.
///
/// In JSON: `"#f80"` is constant; `["#fff", "#f80", "#f000"]` spreads colours evenly; `[[0, "#fff"], [0.8, "#f000"]]`
/// lists [place, colour].
struct Gradient {
    struct ColorKey {
        /// Its alpha is not used.
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    /// Throws an `Error` when the node is no gradient.
    static Gradient FromJson(const Json& json);

    /// Outside its keys the gradient holds the first or last value.
    Color Evaluate(float time) const;

    /// Both lists are in order of time.
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& value, const Json& json, ReadContext& context);
    static Json Write(const Gradient& value);
};

} // namespace engine
