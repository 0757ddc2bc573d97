// Times are of the processor, not of the wall, so that a busy machine bends them less.

#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Time.h"
#include "gametool/Subcommand.h"
#include "gametool/board/Board.h"
#include "gametool/script/Driver.h"
#include "gametool/soak/DrawBreakdown.h"
#include "gametool/soak/Measuring.h"
#include "gametool/soak/RandomPlayer.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIMainController.h"

namespace gametool {
namespace {

/// Grass, crates, belts, curtains, creatures, and the board-wide specials.
constexpr int Levels[] = {9, 10, 26, 35, 41, 50, 59, 60};
constexpr int FramesPerPicture = 10;

/// A won level leaves its window open, and the windows stay across scenes: over the next board it would take the
/// bot's swipes, and its buttons would leave that level for the town. A player closes it before playing on.
void CloseEnding()
{
    const auto windows = UIMainController::Instance();
    if (const Ref<UIBaseWindow> window = windows ? windows->GetWindow("LevelComplete") : nullptr;
        window && window->IsWindowVisible())
        window->CloseWindow();
}

/// Opens the n-th level of the cycle and lets the bot play it, with the frames of play wrapped.
void Play(int n, const std::function<void(const std::function<void()>&)>& wrapper)
{
    OpenLevel(ReadLevel(fmt::format("assets/leveldesign/MainLevels/st{:03}.xml", Levels[n % std::size(Levels)])));
    WrapFrames(wrapper);
    RandomPlayer(n + 1, false, RandomPlayer::Mind::Bot).Play();
    WrapFrames({});
    CloseEnding();
}

void Bench(Arguments& arguments, Figures& figures)
{
    const int levels = std::max(1, static_cast<int>(arguments.NumberOption("levels", std::size(Levels))));
    const bool why = arguments.Flag("why");
    OpenLevel(Levels[0]);
    const double start = ProcessorMilliseconds();

    std::vector<float> times;
    for (int n = 0; n < levels; ++n) {
        Play(n, [&](const auto& frame) {
            const double before = ProcessorMilliseconds();
            frame();
            times.push_back(static_cast<float>(ProcessorMilliseconds() - before));
        });
        if (n % 20 == 19)
            fmt::print("levels={} rss_mb={}\n", n + 1, ResidentMegabytes());
    }
    const double realTime = static_cast<double>(times.size()) * engine::Time::FrameSeconds * 1000;
    const double speed = realTime / (ProcessorMilliseconds() - start);
    const long resident = ResidentMegabytes();

    int drawCalls = 0;
    for (int n = 0; n < std::ssize(Levels); ++n) {
        int levelCalls = 0;
        std::string worst;
        Play(n, [&](const auto& frame) {
            frame();
            if (engine::Time::FrameCount() % FramesPerPicture != 0)
                return;
            if (!why) {
                levelCalls = std::max(levelCalls, engine::Display::Compose().DrawCalls());
            } else if (const DrawBreakdown breakdown = DrawBreakdown::OfScreen(); breakdown.Calls() > levelCalls) {
                levelCalls = breakdown.Calls();
                worst = breakdown.Report();
            }
        });
        drawCalls = std::max(drawCalls, levelCalls);
        if (why)
            fmt::print("level={} frame with the most draw calls: {}", Levels[n], worst);
    }

    std::ranges::sort(times);
    figures.Set("update_p99_ms", fmt::format("{:.2f}", times.at(times.size() * 99 / 100)));
    figures.Set("update_max_ms", fmt::format("{:.2f}", times.back()));
    figures.Set("draw_calls_max", drawCalls);
    figures.Set("realtime_x", std::lround(speed));
    figures.Set("start_ms", std::lround(start));
    figures.Set("rss_mb", resident);
}

const Registered<Subcommand> subcommand{
    {"bench", "[--levels N] [--why]",
     "Lets the bot play a cycle of fixed levels, and reports what frames and memory cost. --why tells, for each "
     "level's frame with the most draw calls, what ends its batches and which renderers and atlas pages start them.",
     Bench}};

} // namespace
} // namespace gametool
