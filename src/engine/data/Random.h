#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// The whole state of a generator. Copy it to come back to the same point of a sequence.
using RandomState = std::array<std::uint32_t, 4>;

/// A seedable generator: one seed always gives one sequence, on every machine.
/// `Value` and both forms of `Range` each take exactly one step of the sequence.
class RandomGenerator {
public:
    explicit RandomGenerator(int seed = 0) { Seed(seed); }

    void Seed(int seed);
    const RandomState& State() const { return state; }
    /// The all-zero state of a variable that was never seeded counts as seed 0.
    void SetState(const RandomState& value);

    /// A real in [0, 1]; both ends are possible.
    float Value();
    /// An integer in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// A real between the two bounds; both ends are possible.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    RandomState state{};
};

/// The generator that everything shares, for variety that need not follow a level's seed.
/// It starts from seed 0, so that tests repeat; the game seeds it at start-up.
class Random {
public:
    static RandomGenerator& Shared();

    static void Seed(int seed) { Shared().Seed(seed); }
    static RandomState State() { return Shared().State(); }
    static void SetState(const RandomState& state) { Shared().SetState(state); }

    static float Value() { return Shared().Value(); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

    /// One element of a list; throws when the list is empty.
    template <class List>
    static decltype(auto) Pick(List& list)
    {
        return list.at(Range(0, static_cast<int>(list.size())));
    }
};

} // namespace engine
