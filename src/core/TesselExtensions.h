#pragma once

namespace TesselExtensions {

/// Whether a mask of layers includes one; layers wrap round at 32.
constexpr bool Contains(int layerMask, int layer)
{
    return (layerMask >> (layer & 31) & 1) != 0;
}

} // namespace TesselExtensions
