/*
 * Finds boxes hit by a ray or overlapping another box, by testing every enabled collider in turn.
 * OnEnable and OnDisable keep the shared set that both queries walk. Rays are tested in each box's
 * local space, so rotation and scale count exactly, whereas overlaps compare axis-aligned bounds
 * in world space.
 */
#include "engine/colliders/BoxCollider.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/EnabledSet.h"

namespace engine {

ENGINE_TYPE(BoxCollider, Component);

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    ENGINE_FIELDS(type, center, size, isTrigger);
}

std::optional<RayHit> BoxCollider::Raycast(const Ray& ray, int layerMask)
{
    const auto hits = RaycastAll(ray, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> BoxCollider::RaycastAll(const Ray& ray, int layerMask)
{
    std::vector<RayHit> hits;
    for (BoxCollider* box : EnabledSet<BoxCollider>::All()) {
        // Bit n of the mask stands for layer n: mask 8 shifted by layer 3 leaves 1, so that box is
        // tested.
        if ((layerMask >> box->Owner()->Layer() & 1) == 0)
            continue;
        if (const auto distance = box->EntryDistance(ray))
            hits.push_back({box, ray.PointAt(*distance), *distance});
    }
    // Nearest first, which Raycast relies on; boxes at equal distance keep the set's order.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<BoxCollider>> BoxCollider::Overlapping() const
{
    const auto [min, max] = WorldCorners();
    std::vector<Ref<BoxCollider>> others;
    for (BoxCollider* other : EnabledSet<BoxCollider>::All()) {
        const auto [otherMin, otherMax] = other->WorldCorners();
        // Two ranges meet when the larger minimum isn't above the smaller maximum, so touching
        // counts: 0..1 and 1..2 give 1 <= 1.
        if (other != this && glm::all(glm::lessThanEqual(glm::max(min, otherMin), glm::min(max, otherMax))))
            others.push_back(other);
    }
    return others;
}

std::optional<float> BoxCollider::EntryDistance(const Ray& ray) const
{
    const Mat4& toWorld = Owner()->WorldMatrix();
    // A box scaled to nothing on some axis has no inverse matrix and can't be hit.
    if (glm::determinant(toWorld) == 0)
        return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // With w = 0 the translation is left out. The vector isn't normalized again, so a distance
    // found here also holds along the world ray.
    const Vec3 direction(toLocal * Vec4(ray.direction, 0));
    const Vec3 half = glm::abs(size) / 2.f;

    // The ray is inside the box while it is between the faces of all three axes.
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them; it misses if it starts outside them,
        // and otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        // With half 0.5, origin -3 and direction 1 the faces lie at 2.5 and 3.5. A negative
        // direction swaps low and high, hence min and max.
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    // A negative entry means that the ray starts inside the box or has it behind, and neither is a
    // hit.
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

std::pair<Vec3, Vec3> BoxCollider::WorldCorners() const
{
    const Mat4& toWorld = Owner()->WorldMatrix();
    Vec3 half(0);
    // Adds up the reach of the three edges along each world axis: a unit square turned 45 degrees
    // about z gets a half extent of about 0.707 in x and y.
    for (int axis = 0; axis < 3; ++axis)
        half += glm::abs(Vec3(toWorld[axis]) * size[axis]) / 2.f;
    const Vec3 middle = Owner()->LocalToWorld(center);
    return {middle - half, middle + half};
}

void BoxCollider::OnEnable()
{
    EnabledSet<BoxCollider>::Add(*this);
}

void BoxCollider::OnDisable()
{
    EnabledSet<BoxCollider>::Remove(*this);
}

} // namespace engine
