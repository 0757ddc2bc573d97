#pragma once

#include "match3/blockers/shared/ChargedBlock.h"
#include "match3/board/Side.h"

namespace Match3Engine {

/// A drill with two bits that, once charged, destroys the chips both ways along its line.
class BidirectionalDrill : public ChargedBlock {
public:
    static void Describe(TypeBuilder<BidirectionalDrill>& type);

    /// Throws for an unknown direction.
    void Initialize() override;
    int Bottle() const { return BottleCount(); }
    void SetBottle(int value) { SetBottleCount(value); }
    /// None at the edge, a hole or a wall.
    static Ref<Slot> GetNextSlot(Ref<Slot> cell, MoveDirection direction);

    void OnDestroy() override;

    MoveDirection viewDirection = MoveDirection::Left;

private:
    void SetMoveDirection();
    void UpdateBottle() override;
    Routine GoOff() override { return DestroyLine(); }
    Routine DestroyLine();
    Routine DirectionDestroy(MoveDirection direction, Ref<SceneObject> bit);

    MoveDirection _directDirection = MoveDirection::Left;
    MoveDirection _reverseDirection = MoveDirection::Right;
    int _moveDoneCount = 0;
    /// Fills with the charge.
    Ref<engine::SpriteRenderer> gauge;
    Ref<SceneObject> directBit, reverseBit;
};

} // namespace Match3Engine
