#pragma once

namespace engine {

/// Smooth gradient noise from about 0 to 1; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

} // namespace engine
