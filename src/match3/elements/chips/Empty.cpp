/*
 * Sets up a placeholder chip with swap, destroy, match, gravity and replace locked, and keeps it
 * in the FieldAssistant cache from creation to destruction.
 */
#include "match3/elements/chips/Empty.h"

#include "engine/reflect/Describe.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

ENGINE_TYPE(Empty, Component);

void Empty::Describe(TypeBuilder<Empty>& type)
{
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Empty::OnCreate()
{
    chip = GetComponent<Chip>();
    chip->chipType = Chip::EMPTY_CHIP_TYPE;
    chip->SetLockSwap(true);
    chip->SetLockDestroy(true);
    chip->SetLockMatch(true);
    chip->SetLockGravity(true);
    chip->SetLockReplace(true);
    FieldAssistant::CacheItem(this);
}

void Empty::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

void Empty::DestroyChipFunction()
{
    if (chip->LockDestroy()) {
        // Withdraws the mark of a destruction that the lock refused, so the chip does not count as
        // being destroyed.
        chip->destroing = false;
        return;
    }
    chip->ParentRemove();
    engine::Destroy(Owner());
}

} // namespace Match3Engine
