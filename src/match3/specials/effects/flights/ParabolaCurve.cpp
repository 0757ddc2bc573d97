/*
 * Moves an item by adding up a velocity in fixed steps, aimed so that it meets its target after a
 * set time. Aim works out the launch speed, and the item moves only while `start` is set. The
 * arrival is a timed call to destroyChip that doesn't look at where the item has got to; the
 * distance to the target is only logged.
 */
#include "match3/specials/effects/flights/ParabolaCurve.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/support/KitUtils.h"
#include "match3/session/Busy.h"
#include "match3/specials/effects/AnimationExtension.h"
#include "match3/specials/effects/ChipAnimations.h"

namespace Match3Engine {

ENGINE_TYPE(ParabolaCurve, Component);

void ParabolaCurve::Describe(TypeBuilder<ParabolaCurve>& type)
{
    ENGINE_FIELDS(type, time, g, start);
}

void ParabolaCurve::Aim(Ref<SceneObject> thrown, Ref<SceneObject> from, Ref<SceneObject> target, float flyDuration)
{
    item = thrown;
    FromTrans = from;
    TargetTrans = target;
    // InitData divides by this time, so it must be set first and must not be zero.
    time = flyDuration;
    InitData();
}

void ParabolaCurve::InitData()
{
    item->SetWorldPosition(FromTrans->WorldPosition());
    speed = (TargetTrans->WorldPosition() - FromTrans->WorldPosition()) / time;
    // Takes off half of what gravity adds over the flight, so that rise and fall cancel out: with
    // g -20 and time 1.2 the upward speed gains 12, and 12 * 1.2 - 10 * 1.44 = 0.
    speed.y -= 0.5f * g * time;
    Gravity = Vec3(0);
}

void ParabolaCurve::ScheduleArrival()
{
    // The thrown item may have gone with its thrower meanwhile.
    InvokeOnBoard(
        [self = Ref(this)] {
            if (self)
                self->destroyChip();
        },
        time);
}

void ParabolaCurve::PlayFlightClip(Ref<engine::ClipPlayer> player)
{
    // Queued behind a looping idle clip, it would begin only as the item lands.
    AnimationExtension::PlayAnimation(player, "FlowerbedFlight");
}

void ParabolaCurve::PlayLanding(const Chip& chip)
{
    if (chip.animations)
        chip.animations->PlayIdleAnimation(chip.childAnimController);
    AnimationExtension::PlayAnimation(chip.animController, LandingClip);
}

void ParabolaCurve::LogEmptyTarget() const
{
    engine::Log("{}flowerbed 目标格子为空", Type().Name());
}

void ParabolaCurve::FixedUpdate()
{
    constexpr float NearTarget = 0.1f;
    if (!start) {
        if (logsWaiting)
            engine::Log("start = False");
        Dravik::GameCore::Utils::Reset(Owner(), 1);
        // Aim leaves this clock alone, so it is the waiting steps that let a throw begin without
        // any fall.
        dTime = 0;
        return;
    }

    dTime += engine::Time::FixedDelta;
    Gravity.y = g * dTime;
    // The velocity is taken in the item's own axes, so a turned item flies a turned arc.
    item->SetWorldPosition(item->WorldPosition() +
                           item->WorldRotation() * (speed + Gravity) * engine::Time::FixedDelta);
    const float distance = glm::distance(item->WorldPosition(), TargetTrans->WorldPosition());
    if (logsApproach && distance < NearTarget)
        engine::Log("distance ={}", distance);
}

} // namespace Match3Engine
