#pragma once

#include "match3/board/Ability.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

struct CellData;
class Chip;

/// A frosty burr on a chip. The first hit makes it freeze the four neighbours and drop off.
class IceChestnutAbility : public Ability {
public:
    static void Describe(TypeBuilder<IceChestnutAbility>& type);

    /// Makes one on top of a chip.
    static Ref<IceChestnutAbility> AddTo(Ref<Chip> chip);

    void Initialize();
    void Initialize(const CellData&) { Initialize(); }
    void Freeze();

    bool OnMatch() override { return true; }
    bool OnExplode() override;
    bool OnMatchNear(int) override { return OnExplode(); }
    bool OnPressDown(IHandlerVisitor&) override { return true; }
    bool OnPressUp(IHandlerVisitor&) override { return true; }
    bool OnMove(IHandlerVisitor&, Vec3) override { return true; }
    void OnFocused() override;
    void OnUnfocused() override;
    int GetLayer() const override;
    void SetLayer(int layer) override;

private:
    Routine FreezeRoutine();

    Ref<engine::SpriteRenderer> _renderer;
    Ref<engine::ParticleSystem> _processParticles;
    bool _freezeDone = false;
};

} // namespace Match3Engine
