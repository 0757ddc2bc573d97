#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class Skeleton;
} // namespace engine

namespace Match3Engine {

/// A blob of gum that swells with each hit. With the last it goes to its goal or, without one, blasts its neighbours.
class BubbleGum : public Block {
public:
    static void Describe(TypeBuilder<BubbleGum>& type);

    void Initialize() override;
    bool ProcessMatchNear(int nearId) override;
    void TryCrush() override;
    void PlaySkeletonAnim(int stage);

private:
    Routine FullBubbleGumDestoryRoutine();
    void Remove();

    Ref<engine::Skeleton> ChipSkeletonArt;
};

} // namespace Match3Engine
