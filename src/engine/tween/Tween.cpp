/*
 * Passes the calls on a handle to the state that its copies share. Settings go through With, which
 * writes one field of a living state and returns a handle to it, so calls can be chained. Restart
 * and Complete go through Steerable, which also turns down a tween inside a sequence, as its
 * timeline moves it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// The value's type is taken from the member pointer alone, so callers may pass {} or anything that
// converts.
template <class T>
Tween With(const std::shared_ptr<TweenState>& state, T TweenState::* setting, std::type_identity_t<T> value)
{
    if (state && state->IsAlive())
        (*state).*setting = std::move(value);
    return Tween(state);
}

/// The state, if its handle may move it. The copy keeps it while a callback overwrites the handle.
std::shared_ptr<TweenState> Steerable(const std::shared_ptr<TweenState>& state)
{
    return state && state->IsAlive() && !state->nested ? state : nullptr;
}

} // namespace

Tween Tween::SetEase(Ease ease) const
{
    // Drops a curve set by an earlier call, so that it does not linger beside the named ease.
    With(state, &TweenState::curve, {});
    return With(state, &TweenState::ease, ease);
}

Tween Tween::SetEase(const Curve& curve) const
{
    return curve.IsEmpty() ? *this : With(state, &TweenState::curve, curve);
}
Tween Tween::SetDelay(float seconds) const
{
    // A negative delay counts as none.
    return With(state, &TweenState::delay, std::max(seconds, 0.f));
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    With(state, &TweenState::loopType, type);
    // A count of 0 becomes one loop; Forever, which is -1, passes through.
    return With(state, &TweenState::loops, count == 0 ? 1 : count);
}

Tween Tween::SetRelative(bool relative) const
{
    return With(state, &TweenState::relative, relative);
}

Tween Tween::From() const
{
    // Unlike the settings, this acts on the state at once, so the order of calls matters.
    if (IsAlive())
        state->Reverse();
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const
{
    return With(state, &TweenState::snapping, snapping);
}
Tween Tween::SetUnscaled(bool unscaled) const
{
    return With(state, &TweenState::unscaled, unscaled);
}
Tween Tween::SetTimeScale(float scale) const
{
    // A negative scale becomes 0, so it cannot turn time around.
    return With(state, &TweenState::timeScale, std::max(scale, 0.f));
}
Tween Tween::SetId(std::string id) const
{
    return With(state, &TweenState::id, std::move(id));
}
Tween Tween::SetAutoKill(bool autoKill) const
{
    return With(state, &TweenState::autoKill, autoKill);
}
Tween Tween::OnStart(Callback callback) const
{
    return With(state, &TweenState::onStart, std::move(callback));
}
Tween Tween::OnUpdate(Callback callback) const
{
    return With(state, &TweenState::onUpdate, std::move(callback));
}
Tween Tween::OnComplete(Callback callback) const
{
    return With(state, &TweenState::onComplete, std::move(callback));
}
Tween Tween::Play() const
{
    return With(state, &TweenState::paused, false);
}
Tween Tween::Pause() const
{
    return With(state, &TweenState::paused, true);
}

void Tween::PlayBackwards() const
{
    // Play clears the pause, so a paused tween sets off too.
    With(state, &TweenState::backwards, true).Play();
}

void Tween::Restart(bool withDelay) const
{
    if (const auto tween = Steerable(state)) {
        tween->Rewind(withDelay);
        tween->paused = false;
    }
}

void Tween::Rewind() const
{
    // Restart clears the pause, so Pause has to come second.
    Restart();
    Pause();
}

void Tween::Complete(bool withCallbacks) const
{
    if (const auto tween = Steerable(state))
        tween->Complete(withCallbacks);
}

void Tween::Kill() const
{
    // Nesting is not asked about, so a part can be killed through its own handle.
    if (state)
        state->Kill();
}

bool Tween::IsAlive() const
{
    return state && state->IsAlive();
}
bool Tween::IsPlaying() const
{
    return state && state->IsPlaying();
}
bool Tween::IsComplete() const
{
    // The state outlives the motion while a handle holds it, so a dead tween can still tell
    // whether it completed.
    return state && state->complete;
}
float Tween::Duration() const
{
    return state ? state->Duration() : 0;
}

} // namespace engine
