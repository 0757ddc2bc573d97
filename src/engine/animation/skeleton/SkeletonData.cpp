/*
 * Finds the named parts of a loaded skeleton and turns a pose into one matrix for each bone. A
 * pose holds only what differs from the bones' own placement, so both are combined here, bone by
 * bone.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

const SkeletonData::Bone* SkeletonData::FindBone(std::string_view name) const
{
    return FindNamed(bones, name);
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const
{
    if (const Skin* skin = FindNamed(skins, name))
        return skin;
    // A skin that really is called "default" was found above; front() relies on there being at
    // least one skin.
    return name.empty() || name == "default" ? &skins.front() : nullptr;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const
{
    return FindNamed(animations, name);
}

std::vector<BonePose> SkeletonData::SetupPose() const
{
    std::vector<BonePose> pose(bones.size());
    // Only alpha is copied, because BoneMatrices adds each bone's own position, rotation and scale
    // itself.
    for (size_t index = 0; index < bones.size(); ++index)
        pose[index].alpha = bones[index].alpha;
    return pose;
}

std::vector<Mat4> SkeletonData::BoneMatrices(const std::vector<BonePose>& pose) const
{
    std::vector<Mat4> matrices(bones.size(), Mat4(1));
    for (size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        const BonePose& posed = pose[index];
        // Parents come before their children, so the parent's matrix is already done. The root is
        // its own parent and starts from the identity stored above.
        const Mat4 moved = glm::translate(matrices[bone.parent], Vec3(bone.position + posed.shift, 0));
        const Mat4 turned = moved * glm::mat4_cast(RotationZ(bone.rotation + posed.turn));
        matrices[index] = glm::scale(turned, Vec3(bone.scale * posed.stretch * posed.scale, 1));
    }
    return matrices;
}

} // namespace engine
