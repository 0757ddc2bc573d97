/*
 * Turns passing time into a moment of a tween and shows it. Advance keeps a clock that includes
 * the delay; Seek maps the time after the delay to a loop and a fraction of it, which ShowLoop
 * eases and passes to the virtual Show. Begin runs at the first seek that is not negative, so
 * start values are read when the delay is over. Callbacks may seek or kill the tween while Seek
 * runs, so it checks for that and gives way.
 */
#include "engine/tween/TweenState.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Thirty steps of 1/60 s must end a tween of half a second, however their sum is rounded.
constexpr double TimeTolerance = 1e-5;

} // namespace

void TweenState::SetTarget(Ref<Object> object)
{
    target = std::move(object);
    needsTarget = true;
}

bool TweenState::IsPlaying() const
{
    if (!IsAlive())
        return false;
    if (!nested)
        return !paused && (backwards ? elapsed > delay : !complete);
    const auto sequence = parent.lock();
    return !complete && sequence && sequence->IsPlaying();
}

void TweenState::Advance(float seconds)
{
    if (!IsPlaying())
        return;
    elapsed += (backwards ? -seconds : seconds) * timeScale;
    // Landing exactly on the delay makes IsPlaying false, which is how backward play stops.
    if (backwards && elapsed <= delay + TimeTolerance)
        elapsed = delay;
    else if (!IsEndless())
        elapsed = std::min(elapsed, static_cast<double>(delay) + Duration());
    Seek(elapsed - delay, !backwards);
}

void TweenState::Seek(double time, bool withCallbacks)
{
    if (!IsAlive())
        return;
    const unsigned thisSeek = ++seeks;
    const auto interrupted = [&] { return seeks != thisSeek || !IsAlive(); };
    if (time < 0)
        return SeekBeforeStart();

    const bool atEnd = !IsEndless() && time >= Duration() - TimeTolerance;
    if (atEnd && complete)
        return;
    EnsureBegun();
    if (!std::exchange(started, true) && withCallbacks)
        Call(onStart);

    // With three loops of 0.5 s, 1.25 s is 2.5 laps: loop 2, half done. At 1.5 s the end is shown
    // as loop 2 at fraction 1, not as the start of a loop 3.
    const double laps = loopDuration > 0 ? time / loopDuration : 0;
    const int wantedLoop = atEnd ? loops - 1 : static_cast<int>(laps);
    for (; loop < wantedLoop && !interrupted(); ++loop) {
        ShowLoop(1, withCallbacks);
        if (interrupted())
            return;
        if (loopType != LoopType::Yoyo)
            ShowStart();
    }
    if (interrupted())
        return;
    loop = wantedLoop;
    ShowLoop(atEnd ? 1 : static_cast<float>(laps - loop), withCallbacks);
    if (withCallbacks && !interrupted())
        Call(onUpdate);
    if (interrupted())
        return;

    complete = atEnd;
    if (complete && withCallbacks)
        Call(onComplete);
    // The callback may have restarted the tween.
    if (complete && autoKill && !nested)
        Kill();
}

void TweenState::SeekBeforeStart()
{
    if (started)
        ShowStart();
    started = complete = false;
    loop = 0;
}

void TweenState::Rewind(bool withDelay)
{
    // The size of a negative time does not matter, as they all lead to SeekBeforeStart.
    Seek(-1, false);
    elapsed = withDelay ? 0 : delay;
    backwards = false;
}

void TweenState::Complete(bool withCallbacks)
{
    if (IsEndless())
        return;
    elapsed = static_cast<double>(delay) + Duration();
    backwards = false;
    Seek(Duration(), withCallbacks);
}

void TweenState::DropCallbacks()
{
    onStart = onUpdate = onComplete = nullptr;
}

void TweenState::EnsureBegun()
{
    if (!std::exchange(begun, true))
        Begin();
}

void TweenState::ShowLoop(float fraction, bool withCallbacks)
{
    // Odd loops run in reverse, so a quarter into loop 1 shows 0.75. The flip comes before the
    // ease, so the way back retraces the way out.
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        fraction = 1 - fraction;
    const float progress = curve.IsEmpty() ? Evaluate(ease, fraction) : curve.Evaluate(fraction);
    Show(loopType == LoopType::Incremental ? progress + static_cast<float>(loop) : progress, withCallbacks);
}

void TweenState::Call(const Tween::Callback& callback) const
{
    // A copy runs, because a callback may replace itself.
    if (callback)
        Guarded(Tween::Callback(callback));
}

} // namespace engine
