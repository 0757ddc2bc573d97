#pragma once

#include "match3/blockers/multicell/AreaBlock.h"

namespace Match3Engine {

/// A snowman that loses a piece with each hit, and at last melts into grass on and around its cells.
class MultiBlockIceSculpture : public AreaBlock {
public:
    static void Describe(TypeBuilder<MultiBlockIceSculpture>& type);

    bool ProcessMatchNear(int nearId) override;
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;
    /// Counts it for its goal without any grass.
    void ThrowPlate();

    bool isDestroying = false;
    bool isExploding = false;

private:
    Routine Crush();
    Routine SplashIceGrass();
    void StartCollect();
    static void ResetGrassTask(int grassadded);

    Ref<engine::SpriteRenderer> plate;
    /// The pieces; the first goes first.
    std::vector<Ref<SceneObject>> cornerSlots;
};

} // namespace Match3Engine
