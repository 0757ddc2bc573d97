/*
 * Ties the chip in a cell by setting its locks and switching off the cell's gravity, and undoes
 * both when the last rope breaks. `Initialize` saves the earlier state and draws the ropes, so
 * `slot` and `power` must be set before it. Hits then pass through `DoDestroy`, which lets one
 * through in each board event, to `TryDestroyFunction`. At power 0 that ends in `Release`, which
 * gives the state back and destroys the lock.
 */
#include "match3/elements/covers/Lock.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotGravity.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/covers/LockR.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Lock, ChipBehaviour);

void Lock::Describe(TypeBuilder<Lock>& type)
{
    ENGINE_FIELDS(type, sprites);
}

Ref<Chip> Lock::GetChip() const
{
    return slot->GetChip();
}

void Lock::OnCreate()
{
    _eventCountBorn = SessionAssistant::EventCount();
    FieldAssistant::CacheItem(this);
}

void Lock::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

void Lock::Initialize()
{
    // Kept from the starting power, because `Release` reports the goal when `power` is already 0.
    // A power other than 1 or 2 throws here, before anything has changed.
    _lockType = GetLockType(power);
    SetLockPower(power);
    _defSlotGravity = std::exchange(slot->gravity, false);
    // Saved before the locks go on; otherwise `Release` would restore the lock's own settings.
    if (const Ref<Chip> chip = GetChip())
        _defChip.Set(chip);
    SetNewLockedChip();
    SlotGravity::Reshading();
}

int Lock::GetLockType(int level)
{
    if (level < 1 || level > MaxPower)
        throw std::out_of_range("Lock type index must be 1 or 2");
    return level == 1 ? ChipType::OneLevelLock : ChipType::TwoLevelLock;
}

// The saved settings stay those of the first chip, and `Release` puts them on whichever chip is
// then in the cell.
void Lock::SetNewLockedChip()
{
    const Ref<Chip> chip = GetChip();
    if (!chip)
        return;
    chip->SetLockSwap(true);
    chip->SetLockDestroy(true);
    chip->SetLockGravity(true);
    chip->SetLockReplace(true);
}

void Lock::SetLockPower(int newPower)
{
    if (newPower > MaxPower)
        return;
    // From 2 to 1 the side rope stays and plays its tap clip while the top one goes; at 0 the side
    // rope goes too.
    Ref<SceneObject>& side = SidePiece();
    if (newPower < 1)
        Destroy(std::exchange(side, nullptr));
    else if (!side)
        side = CreatePiece("LockR", isLockFlipped ? "LockR" : "LockL");
    else
        side->GetComponent<LockR>()->OnPlayTapAnimation();

    Ref<SceneObject>& top = TopPiece();
    if (newPower < MaxPower)
        Destroy(std::exchange(top, nullptr));
    else if (!top)
        top = CreatePiece("LockTopR", isLockFlipped ? "LockTopR" : "LockTopL");
}

Ref<SceneObject> Lock::CreatePiece(const std::string& key, const std::string& name)
{
    const Ref<SceneObject> piece = ContentAssistant::main->GetItem(key);
    piece->SetName(name);
    piece->SetParent(Owner(), Keep::Local);
    piece->SetLocalPosition(Vec3(0));
    piece->SetLocalScale({isLockFlipped ? 1 : -1, 1, 1});
    piece->GetComponent<LockR>()->isLockFlipped = isLockFlipped;
    if (sprites)
        piece->GetComponentInChildren<SpriteRenderer>()->sprite = sprites;
    return piece;
}

void Lock::OnClickLocks()
{
    Log("Lock // on click locks");
    for (const Ref<SceneObject>& side : {itemR, itemL})
        if (side)
            side->GetComponent<LockR>()->OnPlayTapAnimation();
}

bool Lock::ProcessMatchNear(int /*nearId*/)
{
    return GetChip() && GetChip()->friable && DoDestroy();
}

bool Lock::DoDestroy()
{
    // Power is tested first, so a spent lock doesn't use up the event.
    if (power > 0 && CellKit::TakeEvent(_eventCountBorn))
        TryDestroyFunction();
    return true;
}

void Lock::TryDestroyFunction()
{
    if (std::exchange(isDestorying, true))
        return Log("Lock已经在销毁锁链层数了");

    // The field keeps a copy of the power, so both change together.
    FieldAssistant::main->field->lockchip(slot->x, slot->y) = --power;
    // The two ropes cross, so the second one snaps the other way.
    const bool gone = power < 1;
    // An unflipped lock shows RopeCrush from 2 to 1 and RopeCrushL from 1 to 0; a flipped one does
    // the reverse.
    ElementKit::ShowEffect(*this, gone == isLockFlipped ? "RopeCrush" : "RopeCrushL");
    if (gone)
        CellKit::HitBowTie(slot);
    ElementKit::PlaySound(Constants::LOCK_CRUSH_SOUND);
    SetLockPower(power);
    if (gone)
        Release();
    isDestorying = false;
}

void Lock::Release()
{
    slot->SetLock(nullptr);
    slot->gravity = _defSlotGravity;
    if (const Ref<Chip> chip = GetChip()) {
        // Whether the chip matches is none of the lock's business.
        _defChip._lockMatch = chip->_lockMatch;
        _defChip.Restore(chip);
        CellKit::WakeBomb(chip);
    } else {
        Log("[Lock.TryDestroyFunction]:::  Chip is null or missing reference!");
    }
    const bool taken = ElementKit::Collect(*this, {.id = _lockType, .upScale = 1});
    ElementKit::ShowScore(slot->WorldPosition(), 0, taken ? 1500 : 15);
    Destroy(Owner());
}

} // namespace Match3Engine
