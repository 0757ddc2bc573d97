/*
 * Moves its object to a bone's place in the world on every late update, and turns it too if asked.
 */
#include "engine/animation/skeleton/BoneFollower.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(BoneFollower, Component);

void BoneFollower::Describe(TypeBuilder<BoneFollower>& type)
{
    ENGINE_FIELDS(type, skeleton, bone, followRotation);
}

void BoneFollower::OnStart()
{
    if (!skeleton)
        skeleton = GetComponentInParent<Skeleton>();
}

void BoneFollower::LateUpdate()
{
    if (!skeleton || !skeleton->Data())
        return;
    const Mat4 toWorld = skeleton->BoneToWorld(bone);
    SetWorldPosition(Vec3(toWorld[3]));
    // The angle is that of the bone's x axis in the world: an axis of (0, 1) gives 90 degrees.
    if (followRotation)
        Owner()->SetWorldRotation(RotationZ(glm::degrees(std::atan2(toWorld[0].y, toWorld[0].x))));
}

} // namespace engine
