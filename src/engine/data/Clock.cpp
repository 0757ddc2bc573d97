/*
 * Tells the time from one shared state: the device's clock, or a virtual start plus ticked
 * seconds, with the jumps added to either.
 */
#include "engine/data/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

struct ClockState {
    std::optional<DateTime> virtualStart;
    double virtualSeconds = 0;
    TimeSpan jumps;
    std::optional<TimeSpan> offset;
};

constinit ClockState state;
// The steady clock does not move when the device's time is set, so it suits `Uptime`.
const auto programStart = chrono::steady_clock::now();

TimeSpan OffsetAt(DateTime utc)
{
    // A chosen offset wins on the real clock too.
    if (state.offset || state.virtualStart)
        return state.offset.value_or(TimeSpan());
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds east of UTC with daylight saving included: 3600 for UTC+1.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

} // namespace

DateTime Clock::UtcNow()
{
    if (state.virtualStart)
        return state.virtualStart->AddSeconds(state.virtualSeconds) + state.jumps;
    const auto now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
    return DateTime::FromUnixMilliseconds(now.time_since_epoch().count()) + state.jumps;
}

TimeSpan Clock::UtcOffset()
{
    return OffsetAt(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc)
{
    return utc + OffsetAt(utc);
}

double Clock::Uptime()
{
    return IsVirtual() ? state.virtualSeconds
                       : chrono::duration<double>(chrono::steady_clock::now() - programStart).count();
}

void Clock::UseVirtual(DateTime utcNow)
{
    // Ticked seconds and jumps start again from zero, while an offset set earlier survives.
    state = {.virtualStart = utcNow, .offset = state.offset};
}

void Clock::UseReal()
{
    // Drops the jumps and the chosen offset as well.
    state = {};
}

bool Clock::IsVirtual()
{
    return state.virtualStart.has_value();
}

void Clock::Jump(TimeSpan span)
{
    state.jumps = state.jumps + span;
}

void Clock::SetUtcOffset(TimeSpan offset)
{
    state.offset = offset;
}

void Clock::Tick(double seconds)
{
    // On the real clock nothing reads this sum, and `UseVirtual` clears it.
    state.virtualSeconds += seconds;
}

} // namespace engine
