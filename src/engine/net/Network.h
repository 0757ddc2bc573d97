#pragma once

namespace engine {

/// The state of the network as a whole, and the switches with which tests and tools control it.
class Network {
public:
    /// True unless switched off: a desktop always has loopback, where a game server may run. Nothing is probed.
    static bool IsReachable();
    /// While it is false every new request fails, as in flight mode.
    static void SetReachable(bool value);

    /// Makes every request that would leave this machine fail at once.
    static void SetLoopbackOnly(bool only);

    /// On a virtual clock a frame waits for the loopback requests under way, so that they take no game time and runs
    /// repeat exactly. A request stops holding frames up once it has been silent for this many real seconds (5).
    static void SetLoopbackPatience(float seconds);

    /// A request whose caller sets no time-out of its own fails as timed out when it has not connected within
    /// `connectSeconds` (10), when nothing has gone out or come in for `stallSeconds` (30), or when it has taken
    /// `totalSeconds` (60) in all. They are real seconds, on a virtual clock too.
    static void SetTimeouts(float connectSeconds, float stallSeconds, float totalSeconds = 60);

    /// The number of requests that have not reported yet.
    static int PendingRequests();
};

} // namespace engine
