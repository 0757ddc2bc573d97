#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenState;

/// How a tween repeats: from its start again, there and back, or onwards from where the last loop ended.
ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental);

/// A handle to a motion made by one of the functions in Tweens.h; copies refer to the same motion.
///
/// A tween plays by itself, whether or not a handle is kept, and reads its start value when its delay is over. It dies
/// when it completes, is killed or loses its target. Every call on a dead or empty handle is harmless. A routine can
/// `co_await` it.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    /// The default is `Ease::OutQuad`; for sequences, shakes and punches it is `Ease::Linear`.
    Tween SetEase(Ease ease) const;
    /// The curve maps time from 0 to 1 onto the fraction of the way covered. An empty curve changes nothing.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` may be `Forever`. The way back of a yoyo is a loop of its own.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Makes the given value an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    /// Jumps to the given value now and moves back to the present one. Call it after `SetRelative`.
    Tween From() const;
    /// Rounds every value to whole units.
    Tween SetSnapping(bool snapping = true) const;
    /// Runs on real time, so also while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Multiplies this tween's own speed.
    Tween SetTimeScale(float scale) const;
    /// Names the tween for `Tweens::WithId`.
    Tween SetId(std::string id) const;
    /// With false the tween survives its completion and can be restarted.
    Tween SetAutoKill(bool autoKill) const;

    /// Each of these replaces the callback set before. `OnStart` runs when the delay is over.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// Goes on after `Pause`. A tween inside a sequence obeys only the sequence, and `Kill`.
    Tween Play() const;
    Tween Pause() const;
    /// Runs from where it stands back to its start, and rests there.
    void PlayBackwards() const;
    /// Shows the start value and plays forwards again.
    void Restart(bool withDelay = true) const;
    /// Shows the start value and pauses.
    void Rewind() const;
    /// Jumps to the end. An endless tween has none and goes on.
    void Complete(bool withCallbacks = true) const;
    /// Stops where it stands, for good and without callbacks.
    void Kill() const;

    bool IsAlive() const;
    /// Alive and neither paused nor at its end; a tween that waits out its delay is playing.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Complete or dead: what a waiting routine looks for.
    bool IsDone() const { return !IsAlive() || IsComplete(); }
    /// The seconds that all loops take (one loop of an endless tween), without the delay.
    float Duration() const;

    explicit operator bool() const { return IsAlive(); }

protected:
    std::shared_ptr<TweenState> state;

private:
    friend class Sequence;
};

} // namespace engine
