#pragma once

namespace engine {

/// Turns the real time that passes into a number of fixed steps.
class FramePacer {
public:
    /// After a stall the game catches up this many steps at most and drops the rest, so that it never falls ever
    /// further behind.
    static constexpr int MaxCatchUp = 5;

    explicit FramePacer(double stepSeconds) : stepSeconds(stepSeconds) {}

    int StepsFor(double elapsedSeconds);
    /// The real time left until that many steps are owed.
    double SecondsUntil(int steps) const;

private:
    double stepSeconds;
    /// In steps; slightly negative after a step that was taken early.
    double owed = 0;
};

} // namespace engine
