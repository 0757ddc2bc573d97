/*
 * Bursts the bottle on a hit: it is collected, pours water round its cell and is removed.
 * `DestroyChipFunction` guards against repeats and hands over to `SplashSodaWater`, which keeps
 * the matching state on until the pouring is over.
 */
#include "match3/elements/drops/SodaBottle.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(SodaBottle, ChipElement);

void SodaBottle::Describe(TypeBuilder<SodaBottle>& type)
{
    ENGINE_METHODS(type, DestroyChipFunction);
}

void SodaBottle::OnCreate()
{
    ChipElement::OnCreate();
    chip->chipType = "SodaBottle";
    MakeFriable();
}

Routine SodaBottle::DestroyChipFunction()
{
    // Asked before `isDestroying` is set, so a hit that the bottle survives leaves it ready for
    // the next.
    if (SurvivesDestruction())
        co_return;
    if (std::exchange(isDestroying, true)) {
        Log("已经在销毁了");
        co_return;
    }
    SetMatching(true);
    if (ElementKit::Collect(*this, {.id = ChipType::SodaBottle, .upScale = 1}))
        ElementKit::ShowScore(WorldPosition(), chip->id, 6000);
    co_await SplashSodaWater();
}

Routine SodaBottle::SplashSodaWater()
{
    ElementKit::PlaySound("GemsGained");
    ElementKit::ShowEffect(*this, "SodaBottle_break");
    CellKit::PlayDestroyClip(chip);
    const Ref<Slot> slot = chip->GetSlot();
    co_await Seconds(0.25f);

    // Missing cells cost no pause: with 5 cells present, the waits add up to 0.25 + 5 × 0.05 = 0.5
    // seconds.
    for (const Position offset : CellKit::Ring) {
        if (const Ref<Slot> cell = slot ? CellKit::CellAt(*slot, offset) : nullptr) {
            FieldAssistant::main->GetNewSodaWater(cell->x, cell->y);
            co_await Seconds(0.05f);
        }
    }
    chip->collapseToPowerup = false;
    SetMatching(false);
    if (slot)
        EventManager::NotifyChipDestroy(slot);
    // Comes last, because the steps above still use the chip.
    DestoryNow();
}

} // namespace Match3Engine
