/*
 * Keeps holes in the field's cache from creation to destruction, so that the birth rules can fetch
 * them by type, and answers GetChip from the cell the hole lies on.
 */
#include "match3/blockers/creatures/CreatureHole.h"

#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(LizardHole, Immovable);
ENGINE_TYPE(StoneGolemHole, Immovable);
ENGINE_TYPE(UnicornHole, Immovable);

void CreatureHole::OnCreate()
{
    FieldAssistant::CacheItem(this);
}

void CreatureHole::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

Ref<Chip> CreatureHole::GetChip() const
{
    return slot->GetChip();
}

} // namespace Match3Engine
