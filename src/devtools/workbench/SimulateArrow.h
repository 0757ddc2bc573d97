#pragma once

#include "core/Basics.h"

/// Flies its object like a thrown arrow, for trying out flights.
class SimulateArrow : public Component {
public:
    static void Describe(TypeBuilder<SimulateArrow>& type);

    void StartDebug();
    void FixedUpdate() override;

private:
    float Power = 10;
    /// In degrees.
    float Angle = 45;
    float Gravity = -10;
    Vec3 MoveSpeed{0};
    Vec3 GritySpeed{0};
    float dTime = 0;
    Vec3 currentAngle{0};
};
