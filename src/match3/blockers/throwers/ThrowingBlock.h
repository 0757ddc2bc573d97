#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class ParticleSystem;
class Skeleton;
} // namespace engine

namespace Match3Engine {

/// A permanent block that ripens over three hits and then throws things onto the board. What a hit does is up to the
/// subclass's strategy.
class ThrowingBlock : public Block {
public:
    static constexpr int FullLevel = 3;

    static void Describe(TypeBuilder<ThrowingBlock>& type);

    /// Locks the cell and fills the level.
    void Initialize() override;
    void BombExplodeInForceTryCrush() override;
    /// Every hit counts, also several in one board event.
    void TryCrush() override;
    /// Ripens it with one hit.
    void ForceTryCrush();

    /// Shows or hides the first markers.
    void SetVisibleFuitsOnBox(bool visible, int count);
    virtual void PlaySkeletonAnim(int aniType) = 0;
    /// A new object for one flight.
    Ref<SceneObject> AddParabolaCurve() const;

    /// Stops the particles.
    void OnCreate() override;

    Ref<engine::Skeleton> ChipSkeleton;
    /// Play while it throws.
    Ref<engine::ParticleSystem> processParticles;
    /// The markers from which thrown things start.
    std::vector<Ref<SceneObject>> chipSlots;
    /// The templates of a thrown thing's trail and of its flight.
    Ref<SceneObject> chipTail;
    Ref<SceneObject> parabolaTemplate;

protected:
    /// Hands an accepted hit to the strategy.
    virtual void PassHitOn() = 0;
};

} // namespace Match3Engine
