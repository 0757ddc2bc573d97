#pragma once

#include "match3/elements/covers/ChipCover.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Chip;

/// A bubble around a chip. The chip still swaps, and outlives the hit that pops the bubble.
class BubbleAbility : public ChipCover {
public:
    static void Describe(TypeBuilder<BubbleAbility>& type);

    void Initialize(int power) { SetPower(power); }
    Ref<Chip> GetChip() const { return chip; }
    void SetChip(Ref<Chip> value) { chip = value; }
    void AttackBubble() { Attack(); }

    bool OnClick(IHandlerVisitor& visitor) override;
    bool OnSwap(IHandlerVisitor& visitor, Side swapSide) override;
    int GetLayer() const override;
    void SetLayer(int layer) override;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Chip> chip;
    Ref<engine::SpriteRenderer> bodySr;
    Ref<engine::ClipPlayer> animController;

private:
    void OnPowerLost() override;
};

} // namespace Match3Engine
