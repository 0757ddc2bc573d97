#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class ParticleSystem;
class Skeleton;
} // namespace engine

namespace Match3Engine {

/// A fridge that takes one hit in a move: one opens it, the next breaks it, and a move without one closes it again.
class Refrigerator : public Block {
public:
    static constexpr int OpenLevel = 1;
    static constexpr int ClosedLevel = 2;

    static void Describe(TypeBuilder<Refrigerator>& type);

    void Initialize() override;
    bool ProcessExplodeIn() override;
    /// A booster's hit, which follows `ProcessExplodeIn` and counts if that one was refused.
    bool ForceProcessExplodeIn();
    bool ProcessMatchNear(int nearId) override;
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;
    /// Breaks it, open or not.
    void ForceTryCrush();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    enum class Door { Closes = 1, Opens, Breaks };

    void OnMoveHandler();
    Routine CloseDoorRoutine();
    Routine DestroyChipFunction();
    void PlaySkeletonAnim(Door animation) const;

    Ref<engine::Skeleton> ChipSkeletonArt;
    Ref<engine::ParticleSystem> processParticles;
    /// While the moves left are this many, it takes no hit.
    int _prevMovesCount = 0;
    /// The moves left when it was last hit or closed.
    int _prevRefCount = 0;
    bool lastExplosionRefused = false;
};

} // namespace Match3Engine
