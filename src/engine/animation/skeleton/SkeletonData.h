#pragma once

#include <map>

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/assets/Assets.h"

namespace engine {

class Sprite;

/// The bones, slots, skins and animations of a `.skeleton` file (see docs/formats/skeletons.md).
class SkeletonData : public Resource {
public:
    struct Bone {
        std::string name;
        /// An earlier bone; the root, which comes first, is its own parent.
        size_t parent = 0;
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        float alpha = 1;
    };

    /// The place of a picture on a bone.
    struct Slot {
        size_t bone = 0;
        std::string picture;
        Vec2 offset{0};
        /// 0 for the picture's own size.
        float width = 0;
        Color color;
        bool additive = false;
        float z = 0;
    };

    struct Skin {
        std::string name;
        /// The slots as they look in this skin, in drawing order.
        std::vector<Slot> slots;
        /// Every picture that a slot or an animation names, loaded for this skin.
        std::map<std::string, Asset<Sprite>> sprites;
    };

    /// Reads the text of the file `fileName`. Throws an `Error` that says what is wrong.
    static Asset<SkeletonData> Parse(std::string_view text, const std::string& fileName = "inline.skeleton");

    const Bone* FindBone(std::string_view name) const;
    /// "default" and the empty name give the first skin, unless one has that name.
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

    std::vector<BonePose> SetupPose() const;
    /// For each bone, the matrix from its space to the skeleton's.
    std::vector<Mat4> BoneMatrices(const std::vector<BonePose>& pose) const;

    std::vector<Bone> bones;
    /// Never empty.
    std::vector<Skin> skins;
    std::vector<SkeletonAnimation> animations;
};

} // namespace engine
