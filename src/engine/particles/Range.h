#pragma once

#include "engine/base/Math.h"

namespace engine {

class Json;
class ReadContext;
template <class T>
struct Codec;

/// A number picked anew for each particle. In JSON: `2` or `[1, 3]`.
struct Range {
    Range(float value = 0) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}

    float At(float fraction) const { return Mix(min, max, fraction); }

    float min, max;
};

template <>
struct Codec<Range> {
    static void Read(Range& value, const Json& json, ReadContext& context);
    static Json Write(const Range& value);
};

} // namespace engine
