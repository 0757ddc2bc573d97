#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class Skeleton;
}

namespace Match3Engine {

/// The box at the end of the rails, into which a unicorn jumps. Nothing breaks it.
class UnicornTargetBox : public Block {
public:
    static void Describe(TypeBuilder<UnicornTargetBox>& type);

    void Initialize() override;
    bool ProcessExplodeIn() override { return false; }
    bool ProcessMatchNear(int) override { return false; }
    void TryCrush() override {}

    void HideCarrot() const { artCarrot->SetActive(false); }
    /// Shows the hat that the unicorn leaves behind.
    void PlaySkeletonAnim() const;

    void OnCreate() override;

    Ref<SceneObject> artCarrot;
    Ref<engine::Skeleton> ChipSkeleton;
};

} // namespace Match3Engine
