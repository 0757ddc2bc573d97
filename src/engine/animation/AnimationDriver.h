#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ClipSet;

/// A component that is advanced in the animation phase of each frame, for as long as it has something to play.
class AnimationDriver : public Component {
public:
    static void Describe(TypeBuilder<AnimationDriver>& type);

    /// Moves on by `seconds` times `speed`, as every frame does.
    virtual void Advance(float seconds) = 0;
    virtual const ClipSet& Clips() const = 0;

    float speed = 1;
    /// Runs on real time, so also while the game is paused.
    bool unscaled = false;

protected:
    /// Has it advanced from now until it is switched off or no longer busy.
    void Wake();

private:
    friend class AwakeDrivers;

    virtual bool IsBusy() const = 0;

    bool awake = false;
};

} // namespace engine
