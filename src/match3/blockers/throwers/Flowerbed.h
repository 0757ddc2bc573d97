#pragma once

#include "match3/blockers/throwers/IThrowerImpl.h"
#include "match3/blockers/throwers/ThrowingBlock.h"

namespace Match3Engine {

/// A fruit tree that throws chips of its colour, which is its `id`.
class Flowerbed : public ThrowingBlock {
public:
    ENGINE_NESTED_ENUM(TypeFlowerBed, DisActiveRopes, ActiveRopes);

    static void Describe(TypeBuilder<Flowerbed>& type);

    /// None for an unknown type.
    static std::shared_ptr<IFlowerbedImpl> GetImpl(int implType);

    void Initialize() override;
    void PlaySkeletonAnim(int aniType) override;
    void PlayAnim(int aniType) { PlaySkeletonAnim(aniType); }
    void StopAnim() {}
    std::string GetTreeSkin() const;

    void OnCreate() override;
    void OnDestroy() override;

    TypeFlowerBed typeFlowerbed = TypeFlowerBed::DisActiveRopes;
    /// The bare tree, shown while it throws.
    Ref<engine::SpriteRenderer> TreeSpriteEmpty;

private:
    void PassHitOn() override { _impl->TryCrush(this); }

    std::shared_ptr<IFlowerbedImpl> _impl;
};

} // namespace Match3Engine
