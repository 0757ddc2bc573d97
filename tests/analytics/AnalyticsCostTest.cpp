// What a level's analytics costs the frame: the reports of its moves, its set-up and its end, with the events built,
// queued while offline and written to the queue's file in the frame after.

#include "analytics/AnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"
#include "engine/scene/Frame.h"
#include "support/FakeDevice.h"
#include "support/PlayerTest.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class AnalyticsCostTest : public PlayerTest {};

/// Prints a figure; run it on a release build with --gtest_also_run_disabled_tests.
TEST_F(AnalyticsCostTest, DISABLED_ALevelsAnalyticsCostsLittleOfAnyFrame)
{
    // Processor time of the game's thread; waiting for the disk is not counted, and is told apart below.
    const auto cpuNow = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    };
    using Clock = std::chrono::steady_clock;
    platform::Device::Use<FakeDevice>().online = false;
    AnalyticsController::CreateInstance(true)
        ->Owner()
        ->AddComponent<KelpGamesBackOfficeSDK::KelpGamesBackofficeAnalyticsSystem>();
    RunFrames(2);

    // A level of 30 moves over a minute of frames, five times over.
    constexpr int Levels = 5, Moves = 30, FramesPerMove = 120;
    double total = 0, worst = 0, worstWall = 0;
    int frames = 0;
    const auto timed = [&](const std::function<void()>& work) {
        const double start = cpuNow();
        const auto wallStart = Clock::now();
        work();
        RunFrames(1);
        worstWall = std::max(worstWall, std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count());
        ++frames;
        return cpuNow() - start;
    };
    // What an idle frame costs, to take off.
    double idle = 0;
    for (int i = 0; i < 200; ++i)
        idle += timed([] {});
    idle /= 200;
    frames = 0;
    worstWall = 0;
    for (int level = 0; level < Levels; ++level) {
        const auto frame = [&](const std::function<void()>& work) {
            const double spent = std::max(0.0, timed(work) - idle);
            total += spent;
            worst = std::max(worst, spent);
        };
        frame([] {
            Match3AnalyiticsController::OnTotalMovesCount(Moves);
            Match3AnalyiticsController::StartMatch3();
        });
        for (int move = 0; move < Moves; ++move) {
            frame([move] {
                Match3AnalyiticsController::OnSpentMovesCount();
                Match3AnalyiticsController::CreateBomb(move % 7);
                Match3AnalyiticsController::OnLevelScore(move * 100);
            });
            for (int rest = 1; rest < FramesPerMove; ++rest)
                frame([] {});
        }
        frame([] {
            Match3AnalyiticsController::OnGetCurrency(
                std::vector<Match3Engine::LevelReward>{{SoftCurrencyType::Coins, 20}});
            Match3AnalyiticsController::EndMatch3(true, Match3AnalyiticsController::ExitWon);
            AnalyticsController::TrackCoinsReceived(20, TrackCoinsData("complete_level", "match3"));
        });
    }
    const double average = total / frames;
    std::printf("[ figures ] a level's analytics: %.4f ms of processor time a frame on average, %.3f ms at most, over "
                "%d frames; the slowest frame took %.1f ms with its writes to the disk\n",
                average, worst, frames, worstWall);
    EXPECT_LT(average, 0.2);
    EXPECT_LT(worst, 2.0);
    EXPECT_EQ(AnalyticsController::Waiting().size(), static_cast<size_t>(Levels * 3));
}

} // namespace
