/*
 * Turns a state of four words into a stream of 32-bit numbers and shapes them into reals, integers
 * and points. Every draw goes through `Next`, so results depend on the order of calls.
 */
#include "engine/data/Random.h"

#include <bit>

namespace engine {
namespace {

/// Spreads every input bit over the result, so that neighbouring seeds give unrelated sequences.
std::uint32_t Scramble(std::uint32_t bits)
{
    bits = (bits ^ (bits >> 16)) * 0x85ebca6bu;
    bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
    return bits ^ (bits >> 16);
}

// Draws from the enclosing cube until a point falls inside the ball, which keeps the density even
// but takes a varying number of steps.
template <class V>
V InsideUnitBall(RandomGenerator& generator)
{
    V point;
    do {
        for (int axis = 0; axis < V::length(); ++axis)
            point[axis] = generator.Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

void RandomGenerator::Seed(int seed)
{
    auto counter = static_cast<std::uint32_t>(seed);
    // `Scramble` maps different inputs to different results, so at most one word is zero; from an
    // all-zero state `Next` would give zeros for ever.
    for (std::uint32_t& word : state)
        word = Scramble(counter += 0x9e3779b9u);
}

void RandomGenerator::SetState(const RandomState& value)
{
    state = value;
    if (state == RandomState{})
        Seed(0);
}

// The xoshiro128** algorithm.
std::uint32_t RandomGenerator::Next()
{
    const std::uint32_t result = std::rotl(state[1] * 5, 7) * 9;
    const std::uint32_t shifted = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = std::rotl(state[3], 11);
    return result;
}

float RandomGenerator::Value()
{
    // A float holds 24 bits exactly, and dividing by the largest such number makes 1 reachable.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / largest;
}

int RandomGenerator::Range(int min, int max)
{
    // In 64 bits the width cannot overflow. For a width of 6, a draw of 0x80000000 gives 3.
    const auto width = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{max} - min, 0));
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * width) >> 32));
}

float RandomGenerator::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    return InsideUnitBall<Vec3>(*this);
}

RandomGenerator& Random::Shared()
{
    static RandomGenerator generator;
    return generator;
}

} // namespace engine
