/*
 * Holds the cell for a block that throws things, and filters hits before a strategy sees them.
 * `TryCrush` and blasts both go through `BombExplodeInForceTryCrush`, which drops them once the
 * level is finished and otherwise calls `PassHitOn`. The markers, trail and flight template kept
 * here are used by the strategies during a throw.
 */
#include "match3/blockers/throwers/ThrowingBlock.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(ThrowingBlock, Block);

void ThrowingBlock::Describe(TypeBuilder<ThrowingBlock>& type)
{
    ENGINE_REQUIRED(type, ChipSkeleton, processParticles, chipSlots, chipTail, parabolaTemplate);
}

void ThrowingBlock::OnCreate()
{
    Block::OnCreate();
    processParticles->Stop();
}

void ThrowingBlock::Initialize()
{
    slot->locked = true;
    OccupyCell();
    level = FullLevel;
}

void ThrowingBlock::BombExplodeInForceTryCrush()
{
    if (ElementKit::IsLevelFinished())
        return;
    NoteEvent();
    PassHitOn();
}

void ThrowingBlock::TryCrush()
{
    // Hits from before the block's birth event are ignored.
    if (SessionAssistant::EventCount() >= eventCountBorn)
        BombExplodeInForceTryCrush();
}

void ThrowingBlock::ForceTryCrush()
{
    level = 1;
    // Lets the hit through in the event just before the birth count: with 7 events and a count of
    // 8, it becomes 7 and passes.
    --eventCountBorn;
    TryCrush();
}

void ThrowingBlock::SetVisibleFuitsOnBox(bool visible, int count)
{
    // A count beyond the number of markers is harmless, as the list's size also ends the loop.
    for (int i = 0; i < count && i < std::ssize(chipSlots); ++i)
        chipSlots[i]->SetActive(visible);
}

Ref<SceneObject> ThrowingBlock::AddParabolaCurve() const
{
    const Ref<SceneObject> flight = Instantiate(parabolaTemplate);
    flight->SetLocalPosition(Vec3(0));
    return flight;
}

} // namespace Match3Engine
