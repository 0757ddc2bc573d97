#include "engine/app/FramePacer.h"

namespace engine {
namespace {

/// A step may come this share of a step early. Otherwise the jitter of a display that runs at the step rate would
/// show as frames with no step and frames with two.
constexpr double Leeway = 0.25;

} // namespace

int FramePacer::StepsFor(double elapsedSeconds)
{
    owed = std::min<double>(owed + elapsedSeconds / stepSeconds, MaxCatchUp);
    const int steps = static_cast<int>(owed + Leeway);
    owed -= steps;
    return steps;
}

double FramePacer::SecondsUntil(int steps) const
{
    return std::max(0.0, (steps - owed) * stepSeconds);
}

} // namespace engine
