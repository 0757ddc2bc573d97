/*
 * Keeps the engine's clock and runs the frame in a fixed order. Step advances the time first, then
 * passes through starts, updates, routines and the hooks that modules registered per phase, and
 * destroys and frees objects at the end. All of them read the same `times`, which change only at
 * the start of a frame, around the fixed steps and through SetScale.
 */
#include "engine/scene/Frame.h"

#include "engine/base/Log.h"
#include "engine/data/Clock.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct Times {
    std::int64_t frame = 0;
    double now = 0;
    // Game time not yet covered by fixed steps; what is left carries over to the next frame.
    double fixedBacklog = 0;
    float delta = Time::FrameSeconds;
    float scale = 1;
} times;

std::multimap<int, std::function<void()>>& HooksOf(Phase phase)
{
    // Local to the function, so hooks that are statics elsewhere can register before this file's
    // own statics exist. Shutdown must stay the last phase, since it sizes the array.
    [[clang::no_destroy]] static std::multimap<int, std::function<void()>> hooks[static_cast<int>(Phase::Shutdown) + 1];
    return hooks[static_cast<int>(phase)];
}

void Run(Phase phase)
{
    // Hooks of equal order run in the order they were registered.
    for (const auto& [order, hook] : HooksOf(phase))
        Guarded(hook);
}

void AdvanceTime()
{
    // At scale 0 the game clock stands still while the frame count, and with it UnscaledNow, goes
    // on.
    const double step = Time::FrameSeconds * times.scale;
    ++times.frame;
    times.now += step;
    times.fixedBacklog += step;
    times.delta = static_cast<float>(step);
}

void RunFixedSteps()
{
    // Code in a fixed step reads FixedDelta from Time::Delta. A backlog of 2.5 fixed steps runs
    // two and leaves half a step.
    const float frameDelta = std::exchange(times.delta, Time::FixedDelta);
    for (; times.fixedBacklog >= Time::FixedDelta; times.fixedBacklog -= Time::FixedDelta) {
        Lifecycle::RunUpdates(Lifecycle::Fixed);
        Scheduler::Resume(Wait::Kind::FixedStep);
    }
    times.delta = frameDelta;
}

void Notify(const std::function<void(Component&)>& notice)
{
    auto components = SceneObject::FindAll<Component>();
    std::ranges::sort(components, {}, [](const Ref<Component>& component) { return component->Serial(); });
    // The list is a snapshot, so each entry is tested again: an earlier notice may have destroyed
    // it.
    for (const Ref<Component>& component : components)
        if (component)
            Guarded([&] { notice(*component); });
}

} // namespace

float Time::Delta()
{
    return times.delta;
}
float Time::UnscaledDelta()
{
    return static_cast<float>(FrameSeconds);
}
double Time::Now()
{
    return times.now;
}
double Time::UnscaledNow()
{
    return static_cast<double>(times.frame) * FrameSeconds;
}
std::int64_t Time::FrameCount()
{
    return times.frame;
}
float Time::Scale()
{
    return times.scale;
}
void Time::SetScale(float scale)
{
    // Takes effect with the next frame, as the current step has been computed already.
    times.scale = std::clamp(scale, 0.f, MaxScale);
}

FrameHook::FrameHook(Phase phase, std::function<void()> function, int order)
{
    HooksOf(phase).emplace(order, std::move(function));
}

void Frame::Step(bool draw)
{
    AdvanceTime();
    Clock::Tick(Time::FrameSeconds);
    Run(Phase::Input);
    Lifecycle::RunStarts();
    RunFixedSteps();
    Scheduler::RunDelayedCalls();
    Lifecycle::RunUpdates(Lifecycle::Normal);
    Scheduler::Resume(Wait::Kind::Frame);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    // What was made during this frame must not be drawn before it has started.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates(Lifecycle::Late);
    Run(Phase::Layout);
    if (draw)
        Run(Phase::Draw);
    Scheduler::Resume(Wait::Kind::EndOfFrame);
    // Due objects go after drawing and the last routines, so they still take part in this frame.
    Lifecycle::DestroyDue();
    if (Lifecycle::releaseWanted)
        Lifecycle::FreeTombstones(false);
}

void Frame::Draw()
{
    Run(Phase::Layout);
    Run(Phase::Draw);
}

void Frame::NotifyFocus(bool focused)
{
    Notify([&](Component& component) { component.OnApplicationFocus(focused); });
}
void Frame::NotifyPause(bool paused)
{
    Notify([&](Component& component) { component.OnApplicationPause(paused); });
}
void Frame::NotifyQuit()
{
    Notify(&Component::OnApplicationQuit);
}

void Frame::Shutdown()
{
    // Destroy hooks may make managers anew; a few rounds see those off too.
    constexpr int MaxRounds = 8;
    for (int round = 0; round < MaxRounds; ++round)
        for (const Ref<SceneObject>& root : SceneObject::Roots())
            DestroyImmediately(root);
    // Routines hold pins on objects, so they must go before FreeTombstones deletes everything
    // regardless of pins.
    Scheduler::Clear();
    Run(Phase::Shutdown);
    Lifecycle::FreeTombstones(true);
    Time::SetScale(1);
}

} // namespace engine
