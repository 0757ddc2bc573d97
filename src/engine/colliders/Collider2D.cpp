/*
 * Finds the flat area under a world point by scanning the set that `OnEnable` and `OnDisable` keep
 * up to date, testing the point in each object's own space.
 */
#include "engine/colliders/Collider2D.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/EnabledSet.h"

namespace engine {

ENGINE_TYPE(Collider2D, Component);

void Collider2D::Describe(TypeBuilder<Collider2D>& type)
{
    ENGINE_FIELDS(type, offset, size, radius);
}

Ref<Collider2D> Collider2D::At(Vec2 point, int layerMask)
{
    Collider2D* nearest = nullptr;
    for (Collider2D* collider : EnabledSet<Collider2D>::All()) {
        // The shift comes before the `&`, so this tests the mask's bit for the layer; -1 has all
        // bits set.
        const bool isHit = (layerMask >> collider->Owner()->Layer() & 1) != 0 && collider->Contains(point);
        if (isHit && (!nearest || collider->WorldPosition().z < nearest->WorldPosition().z))
            nearest = collider;
    }
    return nearest;
}

bool Collider2D::Contains(Vec2 worldPoint) const
{
    // Only x and y count, so that an object flattened along z can still be touched.
    const Mat4& toWorld = Owner()->WorldMatrix();
    const glm::mat2 axes(toWorld);
    // An object squashed to a line or a point has no inverse to bring the point into its space.
    if (glm::determinant(axes) == 0)
        return false;
    const Vec2 local = glm::inverse(axes) * (worldPoint - Vec2(toWorld[3])) - offset;
    // Edges count as inside: a width of 1 reaches from -0.5 to 0.5.
    return radius > 0 ? glm::length(local) <= radius
                      : std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

void Collider2D::OnEnable()
{
    EnabledSet<Collider2D>::Add(*this);
}

void Collider2D::OnDisable()
{
    EnabledSet<Collider2D>::Remove(*this);
}

} // namespace engine
