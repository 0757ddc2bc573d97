#include "match3/blockers/creatures/CreatureHole.h"

#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(LizardHole, Immovable);
ENGINE_TYPE(StoneGolemHole, Immovable);
ENGINE_TYPE(UnicornHole, Immovable);

Ref<Chip> CreatureHole::GetChip() const
{
    return slot->GetChip();
}

} // namespace Match3Engine
