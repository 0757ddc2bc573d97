#pragma once

#include "core/Basics.h"

namespace engine {
class Skeleton;
}

namespace Match3Engine {

/// The art of a gift box whose ribbons come off by colour.
class MultiBlockSkeletonContainer : public Component {
public:
    static void Describe(TypeBuilder<MultiBlockSkeletonContainer>& type);

    /// Once for each colour.
    void PlaySkeletonAnim(int ribbonColor);
    void PlayDotDisappear() const;
    void PlayExplodeAnim() const;

    /// One for each ribbon, then the knot's and the box's.
    std::vector<Ref<engine::Skeleton>> cornerSkeletons;
    /// Whether the ribbon is still on.
    std::vector<bool> ribbonOfColor;
};

} // namespace Match3Engine
