/*
 * Runs a block that turns away every match beside it and loses one level per explosion. An
 * explosion that passes the honey and repeat checks goes through TryCrush to the Crush routine,
 * which updates the field and hides lost pieces. At level 0 ThrowPlate frees the cells, collects
 * the block and destroys it.
 */
#include "match3/blockers/multicell/MultiBlockSafebox.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(MultiBlockSafebox, AreaBlock);

void MultiBlockSafebox::Describe(TypeBuilder<MultiBlockSafebox>& type)
{
    ENGINE_REQUIRED(type, plate, cornerSlots);
}

void MultiBlockSafebox::BombExplodeInForceTryCrush()
{
    if (!IsFourSlotsAllCoveredByHoney() && !WasHitByThisExplosion())
        TryCrush();
}

void MultiBlockSafebox::TryCrush()
{
    NoteEventAndExplosion();
    if (level > 0)
        StartRoutine(Crush());
}

Routine MultiBlockSafebox::Crush()
{
    constexpr int LastEffect = 4;
    isExploding = true;
    Shake();
    // The last piece is shaken on each hit, because HideLostPieces works from the front and leaves
    // it until level 0.
    cornerSlots.back()->GetComponentInChildren<ClipPlayer>()->Play("WiskeyBottleShake");
    --level;
    // Uses the level after the hit, capped at 4: going from 7 to 6 plays effect 4, from 3 to 2
    // effect 2, and the last hit effect 0.
    ElementKit::ShowEffect(*this, fmt::format("054_SafeboxCrush_{}", std::min(level, LastEffect)));
    ElementKit::PlaySound("winecellarcrush");
    SetLevelArea(level);
    HideLostPieces(cornerSlots);
    if (level == 0) {
        ElementKit::PlaySound("winecellarboxcrush");
        ThrowPlate();
        co_return;
    }
    co_await Seconds(0.1f);
    isExploding = false;
}

void MultiBlockSafebox::ThrowPlate()
{
    FieldAssistant::RemoveCachedItem(this);
    RaisePlate(plate);
    ResetBlockArea();
    ElementKit::Collect(*this, {.id = ChipType::MultiSlotSafeBox, .upScale = 1, .simple = true, .childID = level});
    HitBowTie();
    Destroy(Owner());
}

} // namespace Match3Engine
