/*
 * Animates a ring of light by writing a vector into the shared material each frame. OnStart reads
 * the material's current vectors, ShineCircle places the ring's centre, and CircleRoutine widens
 * it. The line's vector changes only in StopShineLine, as ShowShineLine just logs.
 */
#include "match3/specials/effects/ShineController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace Match3Engine {

using namespace engine;

namespace {

constexpr char LineParamsProperty[] = "_LineShineParams";
constexpr char CircleParamsProperty[] = "_CircleShineParams";
constexpr float LineOutOfView = 50;

} // namespace

ENGINE_TYPE(ShineController, Component);

void ShineController::Describe(TypeBuilder<ShineController>& type)
{
    ENGINE_REQUIRED(type, matRef, circleStartObjRef);
    ENGINE_FIELDS(type, mainCamera, shineSpeedCircle, shineInterval);
    ENGINE_METHODS(type, ShineCircle);
}

void ShineController::OnStart()
{
    if (!mainCamera)
        mainCamera = Camera::Main();
    // A material that could not be read has been reported; the board then shines not at all.
    if (!matRef)
        return;
    // Reading the vectors first keeps the components that are not set here, such as the strength
    // in w, at the material's own values.
    lineParams = matRef->Vector(LineParamsProperty);
    circleParams = matRef->Vector(CircleParamsProperty);
    ShowShineLine();
}

void ShineController::ShowShineLine()
{
    Log("暂时屏蔽扫光");
}

void ShineController::StopShineLine()
{
    lineParams.z = LineOutOfView;
    if (matRef)
        matRef->SetVector(LineParamsProperty, lineParams);
}

void ShineController::ShineCircle()
{
    // A ring still running is stopped first; otherwise two routines would both add to the same
    // radius and it would grow twice as fast.
    circle.Stop();
    if (!matRef)
        return;
    const Vec3 centre = mainCamera->WorldToViewportPoint(circleStartObjRef->WorldPosition());
    circleParams = {centre.x, centre.y, 0, circleParams.w};
    circle = StartRoutine(CircleRoutine());
}

Routine ShineController::CircleRoutine()
{
    // Starting at -1 with an interval of 3 gives about 4 seconds, in which a speed of 1.2 takes
    // the radius to about 4.8. The last radius stays in the material.
    for (float t = -1; t < shineInterval;) {
        const float delta = Time::Delta() * shineSpeedCircle;
        circleParams.z += delta;
        Log("delta = {}", delta);
        Log("circleParams.z = {}", circleParams.z);
        matRef->SetVector(CircleParamsProperty, circleParams);
        t += Time::Delta();
        co_await NextFrame();
    }
}

} // namespace Match3Engine
