#pragma once

#include "match3/blockers/conveyors/TrackPiece.h"

namespace engine {
class SpriteRenderer;
}

namespace Match3Engine {

class EmoteAbility;
class TransporterBack;
class TransporterBackArrow;

/// One cell of a conveyor belt. After each move the main piece shifts the chips and blocks of the whole ring by one.
class Transporter : public TrackPiece {
public:
    static void Describe(TypeBuilder<Transporter>& type);

    void Initialize() override;
    void initWaterBack() const;
    void SetChip(Ref<Chip> chip) const;
    /// `prevSlot` loses the block, unless another has arrived there already.
    void SetBlock(Ref<Block> block, Ref<Slot> prevSlot) const;
    /// At a jump, the arrow points like the one before.
    void UpdateArrow() const;
    void FinishMoveChip() const { UpdateArrow(); }

    void OnStart() override;
    void OnDestroy() override;

    /// The belt's number.
    int TransportId = 0;
    Ref<Transporter> Next, Prev;
    /// On the main piece: the belt is shifting.
    bool ismoving = false;
    float MoveDuration = 0.25f;
    /// It runs along `Prev`.
    bool Inverse = false;
    Ref<engine::SpriteRenderer> arrow;
    /// The plate that travels with the load.
    Ref<engine::SpriteRenderer> Substrate;
    Ref<TransporterBack> back;
    Ref<TransporterBackArrow> backArrow;

private:
    /// What comes to a piece in one shift.
    struct Load {
        Ref<Slot> fromSlot;
        Ref<Chip> chip;
        Ref<Block> block;
        Ref<EmoteAbility> emote;
    };

    void OnMoveHandler();
    Routine StartMovingChipsRoutine();
    void Shift();
    Routine MoveChipRoutine(Load load);
    Routine TeleportChipRoutine(Load load);
    void BeginMove(const Load& load);
    void Receive(const Load& load) const;
    void Place(const Load& load, Vec3 position) const;
    void FinishMove(Ref<Slot> fromSlot);
    void CheckSubstrateForChip(Ref<Chip> chip) const;
    void CheckEmoteAbilityOnSlot(const Load& load) const;
    void LockSlotFromAcceptingChips() const;
    static void LockChip(Ref<Chip> chip);
    static void UnlockChip();

    /// The player's step at the last shift.
    int lasUserStep = -1;
    Color arrowColor;
    int _movingCounter = 0;
    /// The shifts that are still to come.
    int _count = 0;
};

} // namespace Match3Engine
