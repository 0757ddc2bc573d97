#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Skeleton;

/// Keeps its object on a bone of a skeleton.
class BoneFollower : public Component {
public:
    static void Describe(TypeBuilder<BoneFollower>& type);

    /// When empty, the nearest skeleton above the object is taken.
    Ref<Skeleton> skeleton;
    std::string bone;
    bool followRotation = false;

protected:
    void OnStart() override;
    void LateUpdate() override;
};

} // namespace engine
