#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
}

namespace Match3Engine {

class Chip;

/// Throws an item along a ballistic arc that takes a fixed time, moving it in fixed steps. It sits below the item.
class ParabolaCurve : public Component {
public:
    static void Describe(TypeBuilder<ParabolaCurve>& type);

    /// Puts the item at the start and works out its speed.
    void InitData();
    /// The arrival.
    virtual void destroyChip() = 0;

    void FixedUpdate() override;

    float time = 1.2f;
    float g = -20;
    Vec3 speed{0};
    /// The velocity gained by falling so far.
    Vec3 Gravity{0};
    /// The item moves only once the thrower has set this.
    bool start = false;
    float dTime = 0;

protected:
    /// How long its object outlasts the arrival.
    static constexpr float LingerTime = 0.1f;
    static constexpr char LandingClip[] = "FallImpulse";

    static void PlayFlightClip(Ref<engine::ClipPlayer> player);
    static void PlayLanding(const Chip& chip);
    void LogEmptyTarget() const;

    void Aim(Ref<SceneObject> thrown, Ref<SceneObject> from, Ref<SceneObject> target, float flyDuration);
    void ScheduleArrival();

    /// Whether it logs that it waits, and that it is near its target.
    bool logsWaiting = true;
    bool logsApproach = true;

private:
    Ref<SceneObject> item, FromTrans, TargetTrans;
};

} // namespace Match3Engine
