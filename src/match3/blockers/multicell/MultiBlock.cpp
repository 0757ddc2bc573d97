/*
 * Runs a box through one falling `level`: 10 is shut, 9 to 1 is the number of pieces left, and 0
 * throws it away. Match and explosion hits both end in the Crush routine, which either opens the
 * door or collects a piece, then updates the field and the art. Only the shut box limits an event
 * or explosion to a single hit; once it is open, several hits from the same one can each take a
 * piece.
 */
#include "match3/blockers/multicell/MultiBlock.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(MultiBlock, AreaBlock);

void MultiBlock::Describe(TypeBuilder<MultiBlock>& type)
{
    ENGINE_REQUIRED(type, plate, cornerSlots, wardrobe_front);
}

bool MultiBlock::ProcessMatchNear(int)
{
    if (IsFourSlotsAllCoveredByHoney() || IsDoorGuarded())
        return false;
    TryCrush();
    return true;
}

void MultiBlock::BombExplodeInForceTryCrush()
{
    // The shut box is guarded by explosion here, not by event as in TryCrush, so this starts Crush
    // itself instead of going through that method.
    if (IsFourSlotsAllCoveredByHoney() || (level == ClosedLevel && WasHitByThisExplosion()) || level <= 0)
        return;
    NoteEventAndExplosion();
    StartRoutine(Crush());
}

void MultiBlock::TryCrush()
{
    if (IsDoorGuarded())
        return;
    NoteEventAndExplosion();
    if (level > 0)
        StartRoutine(Crush());
}

Routine MultiBlock::Crush()
{
    Shake();
    PlayInnerItemAnimation();
    ElementKit::PlaySound("chocolatecrush");
    ElementKit::ShowScore(WorldPosition(), 1, 1250);
    // At level 9 the effect plays at piece 8 and the collected child is 9; only then does the
    // level fall to 8. Both need the old value, so the decrement comes last.
    if (level < ClosedLevel) {
        SessionAssistant::ShowEffect("MultiSlotBlockCrush", cornerSlots.at(level - 1)->WorldPosition());
        StartCollect();
        --level;
    } else {
        ElementKit::ShowEffect(*this, "MultiSlotBlockCrush_2");
        OpenWardrobeDoor();
    }
    SetLevelArea(level);
    SetVisibleCakeOnPlate();

    if (level == 0) {
        ElementKit::ShowEffect(*this, "MultiSlotBlockCrush_1");
        ElementKit::PlaySound("chocolateboxcrush");
        ThrowPlate();
        co_return;
    }
    // Until then the hit that opened the door cannot reach the chocolates through another cell.
    co_await Seconds(0.1f);
    // The level is tested again because a second hit may have started its own Crush during the
    // wait. Whichever wakes first goes from 10 to 9, and the other then leaves the level alone.
    if (level == ClosedLevel)
        --level;
}

void MultiBlock::OpenWardrobeDoor()
{
    isDoorOpened = true;
    wardrobe_front->SetActive(false);
}

void MultiBlock::StartCollect()
{
    ElementKit::Collect(*this, {.id = ChipType::MultiSlotBlock, .upScale = 1, .simple = true, .childID = level});
}

void MultiBlock::SetVisibleCakeOnPlate() const
{
    // Pieces from index `level` up are hidden: at level 8 that is the ninth. At level 10 the loop
    // does nothing.
    for (int i = level; i < std::ssize(cornerSlots); ++i)
        cornerSlots[i]->SetActive(false);
    PlayGlow();
}

void MultiBlock::PlayInnerItemAnimation() const
{
    for (const Ref<SceneObject> item : cornerSlots)
        if (item->IsActive())
            item->GetComponentInChildren<ClipPlayer>()->Play("InnerItemShake");
}

void MultiBlock::ThrowPlate()
{
    FieldAssistant::RemoveCachedItem(this);
    RaisePlate(plate);
    ResetBlockArea();
    HitBowTie();
    Destroy(Owner());
}

} // namespace Match3Engine
