#pragma once

#include "match3/blockers/shared/ChargedBlock.h"
#include "match3/board/Side.h"
#include "match3/elements/lawnmower/LawnmowerBuilder.h"

namespace engine {
class ClipPlayer;
class MeshRenderer;
} // namespace engine

namespace Match3Engine {

class CrossExplosion;

/// A mower that fuels up on matched chips of its colour, then drives to the board's edge and clears all in its way.
class Lawnmower : public ChargedBlock {
public:
    static void Describe(TypeBuilder<Lawnmower>& type);

    void Initialize() override;
    void StartBodyGlow();

    void OnDestroy() override;

    /// In cells a second.
    float speed = 10;
    MoveDirection direction = MoveDirection::Down;
    int destroyExplosionRadius = 0;

private:
    using Part = Ref<LawnmowerBuilder::SpriteComponent>;

    void Paint();
    void Face();
    void UpdateBottle() override;
    Routine GoOff() override { return DestroyLine(); }
    Routine DestroyLine();

    std::string CarAnimStartString = "CarOpen_h";
    Part body, bodyFork, bodyForkLink, bodyForkLink2, wheel, shadowfork, shadowforklink, shadowbody, liquidBot,
        liquidGlass;
    Ref<engine::MeshRenderer> liquidMat;
    Ref<LawnmowerBottle> bottle;
    Ref<LawnmowerBlade> blade;
    /// The exhaust when facing up, down, (unused) and sideways.
    std::vector<Ref<SceneObject>> Particle;
    /// By colour.
    std::vector<Ref<SceneObject>> BottleGlowObj;
    Ref<engine::ClipPlayer> _animation;
    std::shared_ptr<CrossExplosion> _explosion;
};

} // namespace Match3Engine
