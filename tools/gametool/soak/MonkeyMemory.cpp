// Measures what long random play costs in memory: the monkey's play in a clan with videos ready, and the process's
// resident memory along the way and at its highest.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "gametool/Subcommand.h"
#include "gametool/script/Driver.h"
#include "gametool/soak/Measuring.h"

namespace gametool {
namespace {

/// How often, in game minutes, the resident memory is told while the monkey plays.
constexpr double ReportMinutes = 10;
/// In a window, one frame in so many is drawn: often enough for the art of every screen to reach the graphics device,
/// without drawing an hour of frames.
constexpr int FramesPerDrawing = 10;
/// The game's own window.
constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;

void MonkeyMemory(Arguments& arguments, Figures& figures)
{
    const double minutes = arguments.NumberOption("minutes", 60);
    const Subcommand* monkey = Registered<Subcommand>::Find("monkey");
    if (!monkey)
        throw Failure("there is no monkey to measure");
    const bool inWindow = arguments.Flag("window");
    // In a window the sounds play on a device too, as in the game, so that their samples are read and held as there.
    std::optional<engine::AudioDevice> audio;
    if (inWindow) {
        engine::Display::OpenWindow("monkey-memory", WindowWidth, WindowHeight);
        audio.emplace();
    }
    const long start = ResidentMegabytes();
    int frames = 0;
    const double began = engine::Time::Now();
    double nextReport = ReportMinutes;
    WrapFrames([&](const std::function<void()>& frame) {
        frame();
        if (inWindow && ++frames % FramesPerDrawing == 0)
            engine::Frame::Draw();
        if (const double played = (engine::Time::Now() - began) / 60; played >= nextReport) {
            if (inWindow)
                fmt::print("minutes={:.0f} rss_mb={} atlas_textures_mb={} sounds_mb={}\n", played, ResidentMegabytes(),
                           engine::Display::AtlasTextureBytes() >> 20, engine::AudioClip::BytesHeld() >> 20);
            else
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
        audio.reset();
        engine::Display::CloseWindow();
        throw;
    }
    WrapFrames({});
    audio.reset();
    engine::Display::CloseWindow();
    figures.Set("rss_start_mb", start);
    figures.Set("rss_end_mb", ResidentMegabytes());
    figures.Set("rss_max_mb", PeakResidentMegabytes());
}

const Registered<Subcommand> subcommand{
    {"monkey-memory", "[--seed N] [--minutes M] [--window]",
     "Lets the monkey play for M game minutes (60) in a clan with videos ready (`monkey --clan --ads Ready`), tells "
     "the resident memory every ten game minutes, and reports it at the start, at the end and at its highest in the "
     "whole process (rss_max_mb). With --data it goes on from that folder's save. With --window it plays in a window "
     "of "
     "the game's size on the desktop, drawn every tenth frame, with the sounds played on the sound device, and tells "
     "also what the atlas's textures take on the graphics device and what the sounds' samples take.",
     MonkeyMemory}};

} // namespace
} // namespace gametool
