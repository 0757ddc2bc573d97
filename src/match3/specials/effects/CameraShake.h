#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// Jolts the level's camera about its rest position, in real time, and vibrates the device.
class CameraShake : public Component {
public:
    static void Describe(TypeBuilder<CameraShake>& type);

    static inline Ref<CameraShake> instance;

    /// `Shake` on the level's camera, if there is one.
    static void ShakeView(float _duration, float _amount, float delay);
    static void TestShake();

    /// Lengthens and strengthens the shake at once, and starts it after `delay`.
    void Shake(float _duration, float _amount, float delay);
    void shakeit();

    void OnCreate() override;
    void Update() override;

    /// The seconds left.
    float duration = 0.16f;
    /// The strongest that has been asked for in this level.
    float amount = 0.12f;
    bool isShaking = false;

private:
    Routine ShakeRoutine(float delay);

    Vec3 _originalPos{0};
    /// Real seconds since the game started, and between the last two frames, whatever the time scale.
    double _timeAtLastFrame = 0, _timeAtCurrentFrame = 0;
    float _fakeDelta = 0;
};

} // namespace Match3Engine
