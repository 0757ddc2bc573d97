#pragma once

#include "match3/elements/Immovable.h"
#include <unordered_map>

namespace engine {
class Sprite;
}

namespace Match3Engine {

class FullLockAbility;
class Slot;

/// One end of a falling path between two cells: a negative `id` is the entry, its opposite the exit. The refill takes
/// chips through it; `MainRoutine` can do that step by step instead.
class Portal : public Immovable {
public:
    static void Describe(TypeBuilder<Portal>& type);

    Ref<Chip> GetChip() const override;
    void Initialize() override;

    /// For an entry: sends on every chip that comes to rest in it.
    Routine MainRoutine();
    Routine TeleportChip();
    void LockChip(Ref<Chip> chip);
    void UnlockChip(Ref<Chip> chip);
    static bool SlotGravityUnlocked(Ref<Slot> checkedSlot);
    static bool ChipGravityUnlocked(Ref<Chip> checkedChip);

    void OnDestroy() override;

    Ref<Slot> slot;
    bool isInput = false;
    /// None when the level gives it no partner.
    Ref<Portal> Connected;

private:
    bool CanTeleport() const;
    void Flash() const;

    /// For an exit: the ring, and its three parts.
    std::vector<Asset<engine::Sprite>> sprites;
    bool _workDone = false;
    std::unordered_map<Ref<Chip>, Ref<FullLockAbility>> _workChipDef;
};

} // namespace Match3Engine
