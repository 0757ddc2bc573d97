/*
 * Blocks a rectangle of cells until the curtain is charged, then opens it and has it collected.
 * Initialize fits the art, starts the charging through the bottle and blocks the area, while
 * UpdateBottle shows what is still needed. GoOff leads to OpenCurtain, which frees the cells
 * before it collects and destroys the curtain. SetBlockArea and ResetBlockArea share the saved
 * cells in _defData.
 */
#include "match3/blockers/machines/Curtain.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/text/WorldText.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/lawnmower/LawnmowerBuilder.h"
#include "match3/session/Busy.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Curtain, ChargedBlock);

void Curtain::Describe(TypeBuilder<Curtain>& type)
{
    ENGINE_REQUIRED(type, body, bodyFork, bottle, meshrender, count_text, BottleGlowObj, _animation, colorBadge,
                    badgeSprites);
    ENGINE_METHODS(type, StartBodyGlow);
}

void Curtain::Initialize()
{
    slot->locked = true;
    OccupyCell();
    FitArt();
    bottle->GetLiquid()->SetInitPosition(slot);
    CarAnimStartString = "CarOpen_up";
    bodyFork->SetSortingOrder(25);
    bottle->Show();
    ChargeFromSessionStart(bottle->Owner(), ChipType::Curtain, 0.2f);
    SetBlockArea();
}

void Curtain::OnDestroy()
{
    if (slot)
        slot->locked = false;
    ResetBlockArea();
    ChargedBlock::OnDestroy();
}

void Curtain::FitArt() const
{
    meshrender->color = ElementKit::ArtAt(colors, targetColor);
    colorBadge->sprite = ElementKit::ArtAt(badgeSprites, targetColor);
    count_text->SetNumber(activateCount);
    // Without a cell at the far corner the art keeps its own size and place. For 3 by 2 that
    // corner is at (2, -1), and the body moves by half of it, (1, -0.5), to the middle of the
    // rectangle.
    if (!CellKit::CellAt(*slot, {width - 1, 1 - height}))
        return;
    body->SetLocalPosition(Vec3(width - 1, 1 - height, 0) / 2.f);
    // The cloth is nine-sliced, so that its rod and hem keep their size.
    meshrender->size = {width, height};
}

void Curtain::SetBlockArea()
{
    for (const Ref<Slot> cell : ChipDefData::CellsOf(*slot, width, height)) {
        // Saved before SetBlock, so that the record does not include the block set here.
        _defData.push_back(ChipDefData::Freeze(cell));
        cell->SetBlock(this);
    }
}

void Curtain::ResetBlockArea()
{
    // Empties the list as it is taken, so the second call, from OnDestroy after an opening, does
    // nothing.
    for (const ChipDefData& saved : std::exchange(_defData, {}))
        saved.Thaw();
}

void Curtain::StartBodyGlow() const
{
    UIAnimationAssistant::PlayChildParticles(ElementKit::ArtAt(BottleGlowObj, targetColor));
}

void Curtain::UpdateBottle()
{
    StartBodyGlow();
    // With 12 wanted and 5 collected it shows 7; an overshoot shows 0.
    count_text->SetNumber(std::max(activateCount - _bottleCount, 0));
}

Routine Curtain::OpenCurtain()
{
    // It may win the level on its last move.
    const BusyHold hold{Busy::processing};
    RemoveTask();
    _animation->Play(CarAnimStartString);
    ElementKit::PlaySound("Car");
    ElementKit::ShowEffect(*this, "Ray_FishFly_0");
    // Comes before the wait, so the area is released while the opening clip still plays.
    ResetBlockArea();
    co_await Seconds(0.3f);
    CollectCurtain();
    Destroy(Owner());
}

void Curtain::CollectCurtain()
{
    ElementKit::Collect(*this, {.id = ChipType::Curtain, .mouldName = "FlyEnergy", .simple = true});
}

} // namespace Match3Engine
