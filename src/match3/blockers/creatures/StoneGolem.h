#pragma once

#include "match3/elements/ChipElement.h"

namespace engine {
class Skeleton;
}

namespace Match3Engine {

/// A stone creature that jumps to the left after each move, and takes three hits.
class StoneGolem : public ChipElement {
public:
    /// The types of `PlayAnim`.
    enum Anim : int {
        Breathe = 1,
        TurnFace1,
        TurnFace2,
        JumpStart,
        JumpProcess,
        JumpEnd,
        JumpX,
        Broken1,
        Broken2,
        Broken3
    };

    static void Describe(TypeBuilder<StoneGolem>& type);

    /// A hit; one in each board event counts.
    void TryCrush();
    Routine DestroyChipFunction();

    void PlayAnim(int aniType);
    /// Breathes, or looks around first.
    void StopAnim();

    void OnCreate() override;
    void OnStart() override;

    int level = 3;
    Ref<engine::Skeleton> ChipSkeleton;

private:
    Routine CollectChipFunction();
    void PlayBrokenAni();
    Routine ChangeSkeletonSkin();
    void SetSkeletonSkin(int forLevel);

    int eventCountBorn = 0;
};

} // namespace Match3Engine
