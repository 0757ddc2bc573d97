#pragma once

#include "match3/elements/covers/ChipCover.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// Frost that a freezing element has put on a chip. (The ice that a level starts with is a `Shell`.)
class IceAbility : public ChipCover {
public:
    static void Describe(TypeBuilder<IceAbility>& type);

    /// Throws for a power that it has no picture for.
    void Initialize(int power);
    void SetSkin(int index);
    void AttackIce() { Attack(); }

    bool OnClick(IHandlerVisitor& visitor) override;
    bool OnSwap(IHandlerVisitor&, Side) override { return true; }
    bool OnMove(IHandlerVisitor&, Vec3) override { return true; }
    int GetLayer() const override;
    void SetLayer(int layer) override;

private:
    void OnPowerLost() override;

    std::vector<Asset<engine::Sprite>> iceSpritesBack, iceSpritesFront;
    Ref<engine::SpriteRenderer> iceSrBack, iceBodySr;
};

} // namespace Match3Engine
