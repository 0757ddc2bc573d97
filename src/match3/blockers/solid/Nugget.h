#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class ClipPlayer;
}

namespace Match3Engine {

/// A lump of rock from which each hit breaks one piece of gold.
class Nugget : public Block {
public:
    static void Describe(TypeBuilder<Nugget>& type);

    void Initialize() override;
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;
    void showBreathAni() {}
    /// Paces an idle animation.
    Routine ShowBreathAnimationRoutine();

    bool isDestroying = false;
    /// A piece is about to break off, and further hits are lost.
    bool isCrushing = false;
    Ref<engine::ClipPlayer> _animation;

private:
    void Hit(bool refused);
    Routine NuggetCrushing();
    void StartCollect();
    void ResetVisibleGoldOnNugget() const;
    Routine destoryNugget();

    std::vector<Ref<SceneObject>> goldSlots;
    Ref<SceneObject> fxObj;
};

} // namespace Match3Engine
