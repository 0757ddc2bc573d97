// Measures what long random play costs in memory: the monkey's play in a clan with videos ready, and the process's
// resident memory along the way and at its highest.

#include "engine/scene/Time.h"
#include "gametool/Subcommand.h"
#include "gametool/script/Driver.h"
#include "gametool/soak/Measuring.h"

namespace gametool {
namespace {

/// How often, in game minutes, the resident memory is told while the monkey plays.
constexpr double ReportMinutes = 10;

void MonkeyMemory(Arguments& arguments, Figures& figures)
{
    const double minutes = arguments.NumberOption("minutes", 60);
    const Subcommand* monkey = Registered<Subcommand>::Find("monkey");
    if (!monkey)
        throw Failure("there is no monkey to measure");
    const long start = ResidentMegabytes();
    const double began = engine::Time::Now();
    double nextReport = ReportMinutes;
    WrapFrames([&](const std::function<void()>& frame) {
        frame();
        if (const double played = (engine::Time::Now() - began) / 60; played >= nextReport) {
            fmt::print("minutes={:.0f} rss_mb={}\n", played, ResidentMegabytes());
            std::fflush(stdout);
            nextReport += ReportMinutes;
        }
    });
    Arguments play({"--clan", "--ads", "Ready", "--minutes", fmt::format("{}", minutes)});
    try {
        monkey->run(play, figures);
    } catch (...) {
        WrapFrames({});
        throw;
    }
    WrapFrames({});
    figures.Set("rss_start_mb", start);
    figures.Set("rss_end_mb", ResidentMegabytes());
    figures.Set("rss_max_mb", PeakResidentMegabytes());
}

const Registered<Subcommand> subcommand{
    {"monkey-memory", "[--seed N] [--minutes M]",
     "Lets the monkey play for M game minutes (60) in a clan with videos ready (`monkey --clan --ads Ready`), tells "
     "the resident memory every ten game minutes, and reports it at the start, at the end and at its highest in the "
     "whole process (rss_max_mb). With --data it goes on from that folder's save.",
     MonkeyMemory}};

} // namespace
} // namespace gametool
