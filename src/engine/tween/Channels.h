#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Tweens and clips treat every value as four numbers; these convert both ways.
inline Vec4 ToChannels(float value)
{
    return {value, 0, 0, 0};
}
inline Vec4 ToChannels(Vec2 value)
{
    return {value.x, value.y, 0, 0};
}
inline Vec4 ToChannels(Vec3 value)
{
    return {value.x, value.y, value.z, 0};
}
inline Vec4 ToChannels(Color value)
{
    return {value.r, value.g, value.b, value.a};
}

template <class V>
V FromChannels(Vec4 channels)
{
    if constexpr (std::is_same_v<V, float>)
        return channels.x;
    else if constexpr (std::is_same_v<V, Color>)
        return {channels.x, channels.y, channels.z, channels.w};
    else
        return V(channels);
}

} // namespace engine
