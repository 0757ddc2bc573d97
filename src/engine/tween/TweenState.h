#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

/// The clock behind a `Tween` handle: delay, loops, ease and callbacks. Subclasses say what a moment looks like; this
/// class by itself only takes time.
class TweenState {
public:
    explicit TweenState(float loopDuration) : loopDuration(std::max(loopDuration, 0.f)) {}
    virtual ~TweenState() = default;

    /// The tween dies with its target.
    void SetTarget(Ref<Object> object);
    bool HasTarget(const Ref<Object>& object) const { return needsTarget && target.Key() == object.Key(); }

    bool IsAlive() const { return !killed && (!needsTarget || target); }
    bool IsPlaying() const;
    bool IsEndless() const { return loops < 0; }
    float Duration() const { return loopDuration * static_cast<float>(IsEndless() ? 1 : loops); }

    /// Moves a tween that is in no sequence on by one frame.
    void Advance(float seconds);
    /// Shows the tween `time` seconds after its delay; a negative time lies before its start.
    void Seek(double time, bool withCallbacks);
    void Rewind(bool withDelay);
    void Complete(bool withCallbacks);
    virtual void Kill() { killed = true; }
    /// Lets go of what the callbacks captured, which may include a handle to this very tween.
    virtual void DropCallbacks();
    /// Swaps the start and end values, where there are any.
    virtual void Reverse() {}

    Ease ease = Ease::OutQuad;
    Curve curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    bool relative = false;
    bool snapping = false;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;
    bool backwards = false;
    bool complete = false;
    /// The sequence that drives this tween, if any.
    std::weak_ptr<TweenState> parent;
    bool nested = false;
    std::string id;
    Tween::Callback onStart, onUpdate, onComplete;

protected:
    /// Reads the start values; runs once.
    virtual void Begin() {}
    /// `progress` is eased, so it can leave 0..1.
    virtual void Show(float /*progress*/, bool /*withCallbacks*/) {}
    /// Shows the state before anything has happened.
    virtual void ShowStart() { Show(0, false); }
    void EnsureBegun();

    float loopDuration;
    bool begun = false;

private:
    void ShowLoop(float fraction, bool withCallbacks);
    void SeekBeforeStart();
    void Call(const Tween::Callback& callback) const;

    Ref<Object> target;
    bool needsTarget = false;
    bool killed = false;
    bool started = false;
    /// Includes the delay.
    double elapsed = 0;
    int loop = 0;
    /// Counts seeks, so that one notices when a callback has moved the tween under it.
    unsigned seeks = 0;
};

} // namespace engine
