#pragma once

#include "core/Basics.h"
#include "engine/tween/Tween.h"

namespace Match3Engine {

/// How a thrown bomb or a fish follows a curve: for a time that suits the distance, within bounds.
struct ArcFlight {
    static void Describe(TypeBuilder<ArcFlight>& type);

    /// For the detour of a curve that must turn back.
    void Lengthen();
    /// Moves the object along the quadratic curve by way of `control`. With `lookAhead` it faces where it goes.
    engine::Tween Fly(Ref<SceneObject> object, Vec2 control, Vec3 target, float lookAhead = 0) const;
    /// The low, short curve of a helper's throw. Bounds that it lengthens stay so.
    engine::Tween Cast(Ref<SceneObject> object, Vec3 target, float lookAhead = 0);

    float _flySpeed = 10;
    float _durationTresholdMin = 0.5f;
    float _durationTresholdMax = 1.8f;
    int _waypointCount = 10;
};

} // namespace Match3Engine
