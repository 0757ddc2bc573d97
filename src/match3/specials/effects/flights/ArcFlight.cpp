/*
 * Turns a start, a control point and a target into a tween along waypoints, at an even pace.
 * `Cast` chooses the control point for a helper's throw and hands over to `Fly`, which works out
 * the duration.
 */
#include "match3/specials/effects/flights/ArcFlight.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "match3/specials/effects/flights/SimpleBezierPath.h"

namespace Match3Engine {

using namespace engine;

void ArcFlight::Describe(TypeBuilder<ArcFlight>& type)
{
    ENGINE_FIELDS(type, _flySpeed, _durationTresholdMin, _durationTresholdMax, _waypointCount);
}

void ArcFlight::Lengthen()
{
    constexpr float Detour = 1.2f;
    _durationTresholdMin *= Detour;
    _durationTresholdMax *= Detour;
}

Tween ArcFlight::Fly(Ref<SceneObject> object, Vec2 control, Vec3 target, float lookAhead) const
{
    const Vec3 start = object->WorldPosition();
    // With the default values a distance of 3 would take 0.3 seconds and is raised to 0.5, while
    // 30 would take 3 and is cut to 1.8.
    const float duration =
        std::clamp(glm::distance(start, target) / _flySpeed, _durationTresholdMin, _durationTresholdMax);
    auto waypoints = SimpleBezierPath::GetPath(start, Vec3(control, 0), target, _waypointCount);
    return Tweens::FollowPath(object, std::move(waypoints), duration, {.lookAhead = lookAhead}).SetEase(Ease::Linear);
}

Tween ArcFlight::Cast(Ref<SceneObject> object, Vec3 target, float lookAhead)
{
    const Vec2 start(object->WorldPosition());
    const bool rightward = target.x > start.x;
    // The control point lies 2 to the right of the start, so a throw to the left first swings away
    // from its target. The bounds of 0.5 and 1.8 become 0.6 and 2.16.
    if (!rightward)
        Lengthen();
    return Fly(object, start + Vec2(2, rightward ? -1 : -2), target, lookAhead);
}

} // namespace Match3Engine
