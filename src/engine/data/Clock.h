#pragma once

#include "engine/data/DateTime.h"

namespace engine {

/// The calendar clock. It follows the device until a test or tool makes it virtual; then it moves only with the
/// unscaled time of the frames that are stepped, and by jumps.
class Clock {
public:
    static DateTime UtcNow();
    /// The device's wall clock.
    static DateTime LocalNow() { return ToLocal(UtcNow()); }
    /// Local time minus UTC, now.
    static TimeSpan UtcOffset();
    /// The wall-clock time of a moment, by the offset in force at that moment.
    static DateTime ToLocal(DateTime utc);
    /// Seconds since the program started (or the clock became virtual). Jumps do not affect it.
    static double Uptime();

    /// Makes the clock virtual and sets it. The time zone becomes UTC unless `SetUtcOffset` chooses another.
    static void UseVirtual(DateTime utcNow);
    /// Follows the device again, in its own time zone.
    static void UseReal();
    static bool IsVirtual();
    /// Moves the clock forward or back, as a player can in the device's settings.
    static void Jump(TimeSpan span);
    static void SetUtcOffset(TimeSpan offset);

    /// Lets the unscaled time of one frame pass on a virtual clock; the frame loop calls it.
    static void Tick(double seconds);
};

} // namespace engine
