#pragma once

#include "match3/blockers/multicell/AreaBlock.h"

namespace Match3Engine {

/// A cellar safe that only explosions hurt.
class MultiBlockSafebox : public AreaBlock {
public:
    static void Describe(TypeBuilder<MultiBlockSafebox>& type);

    bool ProcessMatchNear(int) override { return false; }
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;

    bool isExploding = false;

private:
    Routine Crush();
    void ThrowPlate();

    Ref<engine::SpriteRenderer> plate;
    /// Its guards and, last, the bottle inside; the first goes first.
    std::vector<Ref<SceneObject>> cornerSlots;
};

} // namespace Match3Engine
