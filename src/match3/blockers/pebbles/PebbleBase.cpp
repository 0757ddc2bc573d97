/*
 * Prepares the chip on the pebble's object and passes hits through one gate: DestroyChipFunction
 * asks IsShielded, then either cancels the destruction or awaits the subclass's TakeHit. The
 * subclasses build TakeHit from the helpers here. HandToGoal raises the matching flag, and the
 * caller has to lower it again.
 */
#include "match3/blockers/pebbles/PebbleBase.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(PebbleBase, Collectible);

void PebbleBase::Describe(TypeBuilder<PebbleBase>& type)
{
    ENGINE_FIELDS(type, Sr);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void PebbleBase::OnCreate()
{
    if (!Sr)
        Sr = GetComponentInChildren<SpriteRenderer>();
    chip = GetComponent<Chip>();
    chip->chipType = Chip::PEBBLE_CHIP_TYPE;
    chip->friable = true;
    chip->SetLockMatch(true);
    chip->SetLockReplace(true);
    cId = chip->id;
    FieldAssistant::CacheItem(this);
}

void PebbleBase::OnDestroy()
{
    SetMatching(false);
    FieldAssistant::RemoveCachedItem(this);
}

void PebbleBase::SetMatching(bool value)
{
    // The flag and the chip's copy change together, and the chip is touched only when the value
    // differs.
    if (_matching != value)
        chip->matching = _matching = value;
}

Routine PebbleBase::DestroyChipFunction()
{
    if (IsShielded())
        chip->destroing = false;
    else
        co_await TakeHit();
}

bool PebbleBase::IsShielded() const
{
    return chip->LockDestroy();
}

bool PebbleBase::HandToGoal(CollectItemData data)
{
    // These two overwrite whatever the caller set; fields such as mouldName pass through.
    data.id = cId;
    data.upScale = 1;
    SetMatching(true);
    return ElementKit::Collect(*this, data);
}

void PebbleBase::TellGrass() const
{
    EventManager::NotifyChipDestroy(chip->GetSlot());
}

void PebbleBase::ShowScore(bool taken) const
{
    ElementKit::ShowScore(WorldPosition(), 0, taken ? 2000 : 20);
}

void PebbleBase::TakeOff()
{
    CellKit::TakeOff(chip);
}

Routine PebbleBase::TakeOffAfterClip()
{
    chip->ParentRemove();
    // The lambda keeps its own reference to the clips. With no clip player the wait ends at once.
    co_await While([clips = chip->childAnimController] { return clips && clips->IsPlaying(); });
    Destroy(Owner());
}

} // namespace Match3Engine
