/*
 * Runs the program from opening the window to closing it, and keeps the flags for quitting, focus
 * and pause. The loop pumps window events, which may change those flags through the setters here,
 * then steps as many frames as real time asks for and sleeps until the next are due. Finish tears
 * the scene down and puts those flags back to their starting values.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/app/EventPump.h"
#include "engine/app/FramePacer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Random.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;
// How long the loop sleeps between looks at the window events while paused.
constexpr RealSeconds PausedPollInterval(0.05);
/// What a frame may spend on a scene that loads, beyond a step of it; drawing takes a few milliseconds more.
constexpr double SceneLoadSecondsPerFrame = 0.008;

bool quitting = false;
bool hasFocus = true;
bool isPaused = false;
int targetFrameRate = 60;

int StepsPerDrawnFrame()
{
    // Steps of simulation for each drawn frame: a target of half the simulation's rate gives 2. A
    // target of 0 or less gives 1, as does one above the simulation's rate.
    const int steps = targetFrameRate > 0 ? RoundToInt(1 / (targetFrameRate * Time::FrameSeconds)) : 1;
    return std::clamp(steps, 1, FramePacer::MaxCatchUp);
}

void Loop()
{
    FramePacer pacer(Time::FrameSeconds);
    auto last = RealClock::now();
    while (!quitting) {
        PumpWindowEvents();
        if (isPaused) {
            std::this_thread::sleep_for(PausedPollInterval);
            // Otherwise the whole pause would count as time to catch up on.
            last = RealClock::now();
            continue;
        }
        const auto now = RealClock::now();
        // Only the last step of a batch is passed true. A quit during a step drops the rest of the
        // batch.
        for (int steps = pacer.StepsFor(RealSeconds(now - last).count()); steps > 0 && !quitting; --steps)
            Frame::Step(steps == 1);
        last = now;
        // They have been printed; nobody else collects them here.
        TakeErrors();
        // Measured from the start of this round, so the time spent on the steps is part of the
        // wait.
        std::this_thread::sleep_until(now + RealSeconds(pacer.SecondsUntil(StepsPerDrawnFrame())));
    }
}

} // namespace

int Application::Run(const std::string& title, const std::function<void()>& start)
{
    // A connection that the other side has closed is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    Random::Seed(static_cast<int>(std::random_device()()));
    try {
        Display::OpenWindow(title, WindowWidth, WindowHeight);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot start: {}\n", title, error.what());
        return EXIT_FAILURE;
    }

    // An optional, so that the device can be closed at a set point: after Finish and before the
    // window goes.
    std::optional<AudioDevice> audio(std::in_place);
    Scenes::SetSpreadBudget(SceneLoadSecondsPerFrame);
    const bool started = Guarded(start);
    if (started) {
        // Start hooks come first, so that whoever hears the notice is ready for it.
        Frame::Step(true);
        Frame::NotifyFocus(hasFocus);
        Loop();
    }
    // Runs even when `start` failed, since it may have created objects before that.
    Finish();
    audio.reset();
    Display::CloseWindow();
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Application::Quit()
{
    // Only sets the flag; the loop sees it before its next step.
    quitting = true;
}

bool Application::IsQuitting()
{
    return quitting;
}

void Application::Finish()
{
    // Set here too, so that IsQuitting is true for whoever hears the notice, even if Finish is
    // called without Quit.
    quitting = true;
    Frame::NotifyQuit();
    Frame::Shutdown();
    if (const FileResult saved = KeyValueStore::Save(); !saved)
        ReportError(saved.error);
    quitting = isPaused = false;
    hasFocus = true;
    Scenes::SetSpreadBudget(0);
}

bool Application::HasFocus()
{
    return hasFocus;
}

bool Application::IsPaused()
{
    return isPaused;
}

void Application::SetFocus(bool focused)
{
    // A repeated report of the same state sends no notice. The new value is stored first, so
    // listeners who ask HasFocus get it.
    if (std::exchange(hasFocus, focused) == focused)
        return;
    // Posted before the notice goes out.
    if (!focused)
        Input::Post(InputInterrupted{});
    Frame::NotifyFocus(focused);
}

void Application::SetPaused(bool paused)
{
    if (std::exchange(isPaused, paused) == paused)
        return;
    // Sound is suspended here because no frames run during a pause.
    AudioDevice::SetSuspended(paused);
    Frame::NotifyPause(paused);
}

int Application::TargetFrameRate()
{
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = framesPerSecond;
}

} // namespace engine
