/*
 * Shakes the camera by random offsets from the position it had at creation. Requests only raise
 * the shared duration and amount, and a single running loop uses them up, timed by the unscaled
 * frame time that Update measures.
 */
#include "match3/specials/effects/CameraShake.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/screens/hud/HUDController.h"
#include "platform/Device.h"

namespace Match3Engine {

using namespace engine;

namespace {

constexpr float LongestShake = 3;
/// The share of `amount` by which the camera strays at most.
constexpr float Reach = 0.8f;

} // namespace

ENGINE_TYPE(CameraShake, Component);

void CameraShake::Describe(TypeBuilder<CameraShake>& type)
{
    ENGINE_FIELDS(type, duration, amount);
    ENGINE_METHODS(type, shakeit);
}

void CameraShake::OnCreate()
{
    instance = this;
    _originalPos = Owner()->LocalPosition();
    _timeAtLastFrame = _timeAtCurrentFrame = Time::UnscaledNow();
}

void CameraShake::Update()
{
    const double now = Time::UnscaledNow();
    _fakeDelta = static_cast<float>(now - _timeAtLastFrame);
    _timeAtLastFrame = _timeAtCurrentFrame = now;
}

void CameraShake::ShakeView(float _duration, float _amount, float delay)
{
    if (instance)
        instance->Shake(_duration, _amount, delay);
}

void CameraShake::TestShake()
{
    if (instance)
        instance->shakeit();
}

void CameraShake::shakeit()
{
    Shake(0.16f, 0.12f, 0.1f);
}

void CameraShake::Shake(float _duration, float _amount, float delay)
{
    Owner()->SetLocalPosition(_originalPos);
    // Requests overlap and don't add up: with 0.5 s left, asking for 0.2 changes nothing, and
    // asking for 5 gives 3.
    duration = std::min(std::max(duration, _duration), LongestShake);
    amount = std::max(amount, _amount);
    StartRoutine(ShakeRoutine(delay));
}

Routine CameraShake::ShakeRoutine(float delay)
{
    co_await Seconds(delay);
    if (HUDController::GetVibrateEnabled())
        platform::Device::Current().Vibrate();
    // Shake has already raised the values that the running loop reads, so a second loop would only
    // use up the time twice as fast.
    if (isShaking)
        co_return;

    isShaking = true;
    while (duration > 0) {
        // Taken from the rest position each frame, so offsets don't build up. An amount of 0.12
        // strays at most 0.096.
        Owner()->SetLocalPosition(_originalPos + Random::InsideUnitSphere() * amount * Reach);
        duration -= _fakeDelta;
        co_await NextFrame();
    }
    Owner()->SetLocalPosition(_originalPos);
    isShaking = false;
}

} // namespace Match3Engine
