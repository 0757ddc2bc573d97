/*
 * Casts a ray from the object's camera through a screen point and returns the owner of the
 * collider hit.
 */
#include "engine/ui/pointer/ColliderRaycaster.h"

#include "engine/colliders/BoxCollider.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(ColliderRaycaster, Component);

void ColliderRaycaster::Describe(TypeBuilder<ColliderRaycaster>& type)
{
    ENGINE_FIELDS(type, layerMask);
}

Ref<SceneObject> ColliderRaycaster::ObjectAt(Vec2 screenPoint) const
{
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera)
        return {};
    // A layer must be set in both masks; the default of -1 has all bits set and leaves the choice
    // to the camera.
    const auto hit = BoxCollider::Raycast(camera->ScreenPointToRay(screenPoint), layerMask & camera->layerMask);
    return hit ? hit->collider->Owner() : nullptr;
}

} // namespace engine
