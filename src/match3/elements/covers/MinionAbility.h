#pragma once

#include "match3/board/Ability.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Chip;

/// A little ghost that haunts a cell. One hit makes it dizzy, and a second one catches it.
class MinionAbility : public Ability {
public:
    /// The types of `PlayAnim`.
    enum Anim : int { Idle, Move, MoveDown, MoveUp, Dizzy, Hit = 10 };

    static void Describe(TypeBuilder<MinionAbility>& type);

    void Initialize(int newLevel);
    void SetSpriteByLevel(int index, bool base = false);
    void PlayAnim(int type);
    void TryCrush();
    /// A hit that doesn't ask whether this event has had one.
    void Attack();
    /// The chip of its cell.
    Ref<Chip> GetChip() const;

    bool OnMatch() override { return true; }
    bool OnExplode() override;
    bool OnMatchNear(int) override { return OnExplode(); }
    bool OnPressDown(IHandlerVisitor&) override { return true; }
    bool OnPressUp(IHandlerVisitor&) override { return true; }
    bool OnMove(IHandlerVisitor&, Vec3) override { return true; }
    int GetLayer() const override;
    void SetLayer(int) override {}

    void OnDestroy() override;

    bool isDizzled = false;
    int eventCountBorn = 0;
    int level = 2;
    Ref<engine::ClipPlayer> animController;
    Ref<engine::SpriteRenderer> _renderer;

private:
    std::vector<Asset<engine::Sprite>> _sprite;
    Ref<engine::ParticleSystem> _idleParticles, _moveParticles, _freezeParticles;
};

} // namespace Match3Engine
