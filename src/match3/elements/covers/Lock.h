#pragma once

#include "match3/board/chips/ChipBehaviour.h"
#include "match3/board/chips/ChipDef.h"

namespace engine {
class Sprite;
} // namespace engine

namespace Match3Engine {

class Chip;
class Slot;

/// One or two ropes that tie a chip to its cell. It loses a rope in each board event that hits it.
class Lock : public ChipBehaviour {
public:
    static void Describe(TypeBuilder<Lock>& type);

    static constexpr int MaxPower = 2;

    Ref<Chip> GetChip() const override;
    void Initialize();
    bool ProcessMatchIn() { return DoDestroy(); }
    bool ProcessExplodeIn() { return DoDestroy(); }
    bool ProcessMatchNear(int nearId);
    bool DoDestroy();
    /// Shows that many ropes.
    void SetLockPower(int newPower);
    /// The goal id of a lock that starts with that power; throws unless it is 1 or 2.
    static int GetLockType(int level);
    /// Ties a chip that has taken the place of the first.
    void SetNewLockedChip();
    void OnClickLocks();

    void OnCreate() override;
    void OnDestroy() override;

    bool isDestorying = false;
    Ref<Slot> slot;
    int power = 0;
    bool isLockFlipped = false;
    int _lockType = 0;

private:
    void TryDestroyFunction();
    void Release();
    Ref<SceneObject> CreatePiece(const std::string& key, const std::string& name);
    /// A lock keeps its ropes on one side: the right when it is flipped.
    Ref<SceneObject>& SidePiece() { return isLockFlipped ? itemR : itemL; }
    Ref<SceneObject>& TopPiece() { return isLockFlipped ? itemTopR : itemTopL; }

    /// What the pieces of this kind of lock show; without one, they keep their own.
    Asset<engine::Sprite> sprites;
    bool _defSlotGravity = true;
    ChipDef _defChip;
    Ref<SceneObject> itemR, itemL;
    Ref<SceneObject> itemTopR, itemTopL;
    int _eventCountBorn = 0;
};

} // namespace Match3Engine
