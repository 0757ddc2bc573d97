#pragma once

#include "engine/data/Format.h"
#include "engine/data/Random.h"

#include <numeric>
#include <span>
#include <vector>

/// The random source of everything that must follow a level's seed. Each draw restores the saved state into the
/// engine's shared generator and saves it again, so draws made elsewhere never disturb the sequence.
class RandFuncs {
public:
    /// To seed: `engine::Random::Seed(seed); RandFuncs::oldRndState = engine::Random::State();`
    static inline engine::RandomState oldRndState{};

    /// A real in [0, 1].
    static float Rnd();
    /// An integer from `first` up to, but not including, `last`.
    static int RndRange(int first, int last);
    static int RndRange(int last) { return RndRange(0, last); }
    static float RndRangeF(float first, float last);
    static float RndRangeF(float last) { return RndRangeF(0, last); }

    /// An index chosen by weight, with one draw. Weights that are all 0 give the last index, and none give -1.
    static int Sample(std::span<const float> distro, float total);
    static int Sample(std::span<const float> distro) { return Sample(distro, Sum(distro)); }
    /// As `Sample`, and logs the hit.
    static int SampleLists(std::span<const float> distro, float total);
    static int SampleLists(std::span<const float> distro) { return SampleLists(distro, Sum(distro)); }
    /// `numSamples` distinct indices below `maxNum`, ascending.
    static std::vector<int> SampleRemove(int maxNum, int numSamples);
    static void Shuffle(std::span<int> ints);

    static std::vector<int> Indices(int num);
    static int Sum(std::span<const int> ints) { return std::accumulate(ints.begin(), ints.end(), 0); }
    static float Sum(std::span<const float> floats) { return std::accumulate(floats.begin(), floats.end(), 0.f); }
    static int RandBorder(std::span<const float>) { return 0; }

    template <class List>
    static std::string Dump(const List& values)
    {
        return std::empty(values) ? "<Empty>" : engine::Join(values, ", ");
    }
};
