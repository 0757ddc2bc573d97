/*
 * Draws the level's random numbers. `Draw` wraps each use of the engine's generator, `Walk` turns
 * a drawn number into a weighted index, and sampling and shuffling build on `Rnd` and `RndRange`.
 * Each draw moves the saved state on, so adding, dropping or reordering one changes all the
 * results after it.
 */
#include "core/RandFuncs.h"

#include "engine/base/Log.h"

using engine::Random;

namespace {

template <class Function>
auto Draw(Function draw)
{
    Random::SetState(RandFuncs::oldRndState);
    const auto value = draw();
    RandFuncs::oldRndState = Random::State();
    return value;
}

std::optional<int> Walk(std::span<const float> distro, float remainder)
{
    for (int i = 0; i < std::ssize(distro); ++i) {
        // With weights 1, 2, 1 and a remainder of 2.5, index 0 is passed, 1.5 is left, and index 1
        // is hit. The strict comparison means a weight of 0 is never hit, even by a remainder of
        // 0.
        if (remainder < distro[i])
            return i;
        remainder -= distro[i];
    }
    return std::nullopt;
}

/// The answer when a draw of exactly 1, or rounding, carries the walk past the end.
int LastPossible(std::span<const float> distro)
{
    const int last = static_cast<int>(distro.size()) - 1;
    for (int i = last; i >= 0; --i) {
        if (distro[i] > 0)
            return i;
    }
    return last;
}

} // namespace

float RandFuncs::Rnd()
{
    return Draw(Random::Value);
}

int RandFuncs::RndRange(int first, int last)
{
    return Draw([&] { return Random::Range(first, last); });
}

float RandFuncs::RndRangeF(float first, float last)
{
    return Draw([&] { return Random::Range(first, last); });
}

int RandFuncs::Sample(std::span<const float> distro, float total)
{
    return Walk(distro, Rnd() * total).value_or(LastPossible(distro));
}

int RandFuncs::SampleLists(std::span<const float> distro, float total)
{
    const std::optional<int> hit = Walk(distro, Rnd() * total);
    if (hit)
        engine::Log("randfun:: i ={}, distro[i] = {}", *hit, distro[*hit]);
    return hit.value_or(LastPossible(distro));
}

std::vector<int> RandFuncs::SampleRemove(int maxNum, int numSamples)
{
    std::vector<int> result(numSamples);
    while (maxNum >= 1) {
        // Still needed over still left: for 2 of 5 the chance is 2/5 at index 4, then 1/4 at index
        // 3 if 4 was taken.
        const float chance = static_cast<float>(numSamples) / static_cast<float>(maxNum);
        --maxNum;
        // Candidates run downwards and slots fill from the back, which makes the result ascending.
        if (Rnd() < chance)
            result[--numSamples] = maxNum;
        if (numSamples == 0)
            break;
    }
    return result;
}

void RandFuncs::Shuffle(std::span<int> ints)
{
    // Slightly biased, but recorded games depend on exactly these draws.
    for (int& value : ints)
        std::swap(value, ints[RndRange(static_cast<int>(ints.size()))]);
}

std::vector<int> RandFuncs::Indices(int num)
{
    std::vector<int> indices(num);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}
