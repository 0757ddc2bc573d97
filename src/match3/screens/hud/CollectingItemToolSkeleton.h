#pragma once

#include "match3/screens/hud/FlyingItem.h"

namespace engine {
class Skeleton;
}

/// A flying copy that is a skeleton.
class CollectingItemToolSkeleton : public FlyingItem {
public:
    static void Describe(TypeBuilder<CollectingItemToolSkeleton>& type);

    /// The colour, unless it is -1, names the skin. Returns the length of the clip.
    float PopupFromSlots(int color);
    void PlaySkeletonAnim();
    float HitPanel(int /*color*/) { return Play(hitClip, hitPS); }

    Ref<engine::Skeleton> ArtSkeleton;
    std::string skeletonAnimString;
    std::string skeletonSkinString;
};
