/*
 * Tells a timer a server time on a virtual clock, moves that clock, and checks both the time the
 * timer then gives and how far it vouches for it.
 */
#include "server/GameServerTimer.h"

#include "engine/data/Clock.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using GameServerTimerTest = EngineTest;

TEST_F(GameServerTimerTest, TheServersTimeIsTrustedForFortySecondsAndNeverRunsFurther)
{
    const DateTime local(2026, 3, 1, 12);
    // 500 seconds apart, more than the 40 that the timer may run, so local time cannot pass for
    // the server's.
    const std::int64_t localSeconds = local.UnixSeconds(), server = localSeconds + 500;
    const struct {
        // In milliseconds, while `value` is in whole seconds: 1999 extra count as 1, and 999 alone
        // as no time told.
        std::int64_t told;
        double later;
        GameServerTimerStatus status;
        std::int64_t value;
    } cases[] = {
        {server * 1000, 30, GameServerTimerStatus::Reliable, server + 30},
        {server * 1000, 40, GameServerTimerStatus::Reliable, server + 40},
        {server * 1000, 100, GameServerTimerStatus::NotReliable, server + 40},
        {server * 1000, -100, GameServerTimerStatus::NotReliable, server - 40},
        {server * 1000 + 1999, 0, GameServerTimerStatus::Reliable, server + 1},
        {0, 30, GameServerTimerStatus::NotConnected, localSeconds + 30},
        {999, 30, GameServerTimerStatus::NotConnected, localSeconds + 30},
    };
    for (const auto& [told, later, status, value] : cases) {
        // Undoes the previous case's jump.
        Clock::UseVirtual(local);
        GameServerTimer timer;
        timer.UpdateServerTS(told);
        Clock::Jump(TimeSpan::FromSeconds(later));
        const GameServerTimerResult result = timer.GetCurrentServerTS();
        EXPECT_EQ(result.status, status) << told << " " << later;
        EXPECT_EQ(result.value, value) << told << " " << later;
    }
}

} // namespace
