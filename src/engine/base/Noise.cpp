/*
 * Halves glm's Perlin noise and adds 0.5, so -0.6 becomes 0.2.
 */
#include "engine/base/Noise.h"

#include <glm/gtc/noise.hpp>

namespace engine {

float PerlinNoise(float x, float y)
{
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

} // namespace engine
