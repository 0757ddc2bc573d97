/*
 * Moves its object each fixed step by a launch velocity plus a fall speed that grows with the
 * summed time, then turns it about Z to the slope of that motion. Until StartDebug sets the launch
 * velocity from Power and Angle, gravity alone moves it.
 */
#include "devtools/workbench/SimulateArrow.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

using namespace engine;

ENGINE_TYPE(SimulateArrow, Component);

void SimulateArrow::Describe(TypeBuilder<SimulateArrow>& type)
{
    ENGINE_FIELDS(type, Power, Angle, Gravity);
    ENGINE_METHODS(type, StartDebug);
}

void SimulateArrow::StartDebug()
{
    MoveSpeed = RotationZ(Angle) * Vec3(Power, 0, 0);
    currentAngle = Vec3(0);
}

void SimulateArrow::FixedUpdate()
{
    dTime += Time::FixedDelta;
    GritySpeed.y = Gravity * dTime;
    const Vec3 speed = MoveSpeed + GritySpeed;
    SetWorldPosition(WorldPosition() + speed * Time::FixedDelta);
    // A zero speed has no slope (0 / 0 is not a number), so the last angle stays.
    if (speed != Vec3(0))
        currentAngle.z = glm::degrees(std::atan(speed.y / speed.x));
    Owner()->SetWorldRotation(RotationFromEuler(currentAngle));
}
