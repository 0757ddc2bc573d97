/*
 * Compares directions from the wheel's centre, so how far out a sector's icon or a peg sits makes
 * no difference.
 */
#include "events/wheel/WheelContact.h"

#include "events/wheel/UITurnplateWindow.h"

#include <cmath>
#include <numbers>

bool PointerTouches(const Component& part, Vec3 partPosition, float halfDegrees)
{
    const Ref<SceneObject> owner = part.Owner();
    const Ref<SceneObject> centre = owner->Parent();
    const auto window = owner->GetComponentInParent<UITurnplateWindow>();
    if (!centre || !window || !window->arrow)
        return false;
    const Vec3 middle = centre->WorldPosition();
    const Vec2 toPointer = Vec2(window->arrow->WorldPosition() - middle);
    const Vec2 toPart = Vec2(partPosition - middle);
    const float lengths = std::hypot(toPointer.x, toPointer.y) * std::hypot(toPart.x, toPart.y);
    // A pointer or part on the centre has no direction, and the division below would be by zero.
    if (lengths <= 0)
        return false;
    const float cosine = (toPointer.x * toPart.x + toPointer.y * toPart.y) / lengths;
    // Rounding can carry the cosine just past 1, where acos gives NaN.
    const float degrees = std::acos(std::clamp(cosine, -1.f, 1.f)) * 180 / std::numbers::pi_v<float>;
    return degrees < halfDegrees;
}
