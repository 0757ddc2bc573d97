#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class ClipPlayer;
}

namespace Match3Engine {

/// A bubble bath that drains hit by hit, and may have a rubber duck in it.
class ToyDuckBox : public Block {
public:
    static void Describe(TypeBuilder<ToyDuckBox>& type);

    void Initialize() override;
    bool ProcessMatchNear(int nearId) override;
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;

    bool duckInPool = false;

private:
    void ToyDuckPoolSplash();
    void Drain();
    void ShowPool();
    void showPoolSplashPaticle() const;

    std::vector<Asset<engine::Sprite>> duckInPoolSprites;
    /// The duck at levels 1 and 2.
    Ref<SceneObject> winkleDuckObj, struggleDuckObj;
    Ref<engine::ClipPlayer> animationControler;
};

} // namespace Match3Engine
