/*
 * Estimates the server's present time as the device's time plus the offset measured when the
 * server last told its own, held within Span of that last time.
 */
#include "server/GameServerTimer.h"

#include "core/DateTimeUtils.h"
#include "server/ConstantsNetwork.h"

namespace {

constexpr std::int64_t Span = ConstantsNetwork::MAX_SERVER_TIME_SPAN;

} // namespace

void GameServerTimer::UpdateServerTS(std::int64_t milliseconds)
{
    // The upper bound leaves room to add Span within an int. Anything under 1000 milliseconds
    // becomes 0, which reads as not connected.
    _serverTS =
        static_cast<int>(std::clamp<std::int64_t>(milliseconds / 1000, 0, std::numeric_limits<int>::max() - Span));
    _diff = std::int64_t(_serverTS) - DateTimeUtils::GetCurrentTime();
}

GameServerTimerResult GameServerTimer::GetCurrentServerTS() const
{
    if (_serverTS == 0)
        return {GameServerTimerStatus::NotConnected, DateTimeUtils::GetCurrentTime()};
    const std::int64_t estimate = DateTimeUtils::GetCurrentTime() + _diff;
    const std::int64_t bounded = std::clamp(estimate, _serverTS - Span, _serverTS + Span);
    return {bounded == estimate ? GameServerTimerStatus::Reliable : GameServerTimerStatus::NotReliable,
            static_cast<int>(bounded)};
}
