#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"

namespace engine {
class Camera;
class Material;
} // namespace engine

namespace Match3Engine {

/// Drives the lights that run over the board's shared material. The sweeping line is switched off.
class ShineController : public MonoSingleton<ShineController> {
public:
    static void Describe(TypeBuilder<ShineController>& type);

    void ShowShineLine();
    /// Parks the line out of view.
    void StopShineLine();
    /// Sends a ring of light outward from `circleStartObjRef`.
    void ShineCircle();

    void OnStart() override;

    Asset<engine::Material> matRef;
    Ref<SceneObject> circleStartObjRef;
    /// By default the scene's main one.
    Ref<engine::Camera> mainCamera;
    float shineSpeedCircle = 1.2f;
    /// The ring runs for a second longer than this.
    float shineInterval = 3;

private:
    Routine CircleRoutine();

    engine::Vec4 lineParams{0};
    /// The centre in the viewport, the radius and the strength.
    engine::Vec4 circleParams{0};
    RoutineHandle circle;
};

} // namespace Match3Engine
