#pragma once

#include "match3/blockers/multicell/AreaBlock.h"

namespace Match3Engine {

/// A chocolate box: the first hit opens it, and each further one takes one of nine chocolates out.
class MultiBlock : public AreaBlock {
public:
    static constexpr int ClosedLevel = 10;

    static void Describe(TypeBuilder<MultiBlock>& type);

    bool ProcessMatchNear(int nearId) override;
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;

    bool isDoorOpened = false;

private:
    bool IsDoorGuarded() const { return level == ClosedLevel && WasHitThisEvent(); }
    Routine Crush();
    void OpenWardrobeDoor();
    void StartCollect();
    void SetVisibleCakeOnPlate() const;
    void PlayInnerItemAnimation() const;
    void ThrowPlate();

    Ref<engine::SpriteRenderer> plate;
    /// The chocolates; the last goes first.
    std::vector<Ref<SceneObject>> cornerSlots;
    Ref<SceneObject> wardrobe_front;
};

} // namespace Match3Engine
