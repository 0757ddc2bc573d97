/*
 * Announces the hat's creation and removal, and collects it in a short routine. DoCollect returns
 * at once, while the hat leaves the board only at the routine's end.
 */
#include "match3/elements/items/SantaHat.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/session/Busy.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(SantaHat, CollectibleChip);

void SantaHat::OnCreate()
{
    Chip::OnCreate();
    CellKit::AnnounceCreated(this);
}

void SantaHat::OnDestroy()
{
    Chip::OnDestroy();
    CellKit::AnnounceDestroyed(this);
}

void SantaHat::DoCollect()
{
    StartRoutine(CollectRoutine());
}

Routine SantaHat::CollectRoutine()
{
    const BusyHold hold(Busy::matching);
    co_await Seconds(0.1f);
    ElementKit::Collect(*this, {.id = id, .upScale = 1});
    ElementKit::PlaySound(Constants::JAM_BOTTOM_SOUND);
    // Comes last, because the collecting effect above still reads the hat.
    CellKit::TakeOff(this);
}

} // namespace Match3Engine
