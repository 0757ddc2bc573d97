#pragma once

#include "match3/board/chips/Chip.h"

namespace engine {
class Sprite;
}

namespace Match3Engine {

class IExplosionInstruction;

/// A chip that the player launches along a row or column. It hits each cell on its way and explodes on the last.
class SwapRocket : public Chip {
public:
    static void Describe(TypeBuilder<SwapRocket>& type);

    /// The nearest cell toward a straight side, also beyond holes.
    static Ref<Slot> GetNextSlot(Ref<Slot> currSlot, Side swapSide);

    /// Costs a move; it launches only once.
    void Activate(Side swapSide);

    bool DoExplode() override { return true; }
    bool DoClick(IHandlerVisitor& visitor) override;
    bool DoSwap(IHandlerVisitor& visitor, Side swapSide) override;

    /// Unlike other chips it stays out of the board's list, so beams and shuffles pass it by.
    void OnCreate() override;

private:
    Routine DestroyLine(Side side);
    Routine MoveTo(Vec3 position);
    void SetFlyState(Side side);

    /// From 0 to 3.
    int explosionRadius = 0;
    Asset<engine::Sprite> flyRocket;
    Ref<SceneObject> fire, rocket;
    Ref<engine::SpriteRenderer> rocketRenderer;
    int rainbowEnergy = 2;
    /// In cells a second.
    float speed = 5;
    bool _activated = false;
    std::shared_ptr<IExplosionInstruction> _explosion;
};

/// Draws a mesh part of a rocket with the effects.
class RocketLayer : public Component {
public:
    void OnStart() override;
};

} // namespace Match3Engine
