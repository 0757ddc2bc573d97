// How the monkey tells a game that has stopped from one that only takes its time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>

namespace gametool {

/// Watches what the game shows, sampled after each gesture, and tells when it has stood still: when for `seconds` it
/// has shown nothing that it had not already shown in the `seconds` before. Buttons that take taps and a board that
/// takes moves do not count as change by themselves: a notice whose button does nothing, or a lesson that takes its
/// swap and gives it back while every other move is refused, shows the same few pictures over and over.
class Stillness {
public:
    explicit Stillness(double seconds) : seconds(seconds) {}

    /// Records what the game shows at `time` (in seconds, never going back); true once it has stood still.
    bool Sample(double time, const std::string& print);
    /// How long it has shown nothing new, at the last sample.
    double StillFor() const { return lastSample - movedAt; }
    /// The longest time in which it showed nothing new, the one going on included.
    double Longest() const { return std::max(longest, StillFor()); }

private:
    double seconds;
    bool started = false;
    double movedAt = 0;
    double lastSample = 0;
    double longest = 0;
    /// When each picture was last seen, by its hash.
    std::unordered_map<std::size_t, double> seen;
};

} // namespace gametool
