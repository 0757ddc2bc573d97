/*
 * Keeps an ornament out of sight until ShowBowTie is called with the number that Initialize
 * stored, then fades it in. From then on a match or an explosion on the cell leads to
 * TryDestroyFunction, which only records in isDestorying whether the cell is clear.
 */
#include "match3/elements/layers/BowTie.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(BowTie, ChipBehaviour);

void BowTie::Describe(TypeBuilder<BowTie>& type)
{
    ENGINE_REQUIRED(type, animationController);
}

Ref<Chip> BowTie::GetChip() const
{
    return slot->GetChip();
}

void BowTie::Initialize(int _diff, int /*chiptype*/)
{
    diff = _diff;
    Owner()->SetActive(false);
}

void BowTie::ShowBowTie(int _diff)
{
    if (_diff != diff)
        return;
    Owner()->SetActive(true);
    animationController->Play("BowTieFadeIn");
}

bool BowTie::ProcessMatchIn()
{
    // A hidden bow tie, or one already marked, ignores the hit, yet the result is true in each
    // case.
    if (!isDestorying && Owner()->IsActive())
        TryDestroyFunction();
    return true;
}

void BowTie::TryDestroyFunction()
{
    Log("BowTie bowtie:: 0");
    if (!CellKit::TakeEvent(_eventCountBorn))
        Log("BowTie _eventCountBorn == SessionAssistant.EventCount");
    if (isDestorying)
        return Log("BowTie已经在销毁");
    // With one block left the flag stays false, so a later hit asks again; at 0 it turns true.
    isDestorying = slot->GetAllBlocksOnSlot() <= 0;
}

void BowTie::OnCreate()
{
    FieldAssistant::CacheItem(this);
    _eventCountBorn = SessionAssistant::EventCount();
}

void BowTie::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

} // namespace Match3Engine
