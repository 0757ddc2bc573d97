/*
 * Reduces a tap on an element to a tap on its cell, which the derived handler answers in its own
 * OnClick. Chips give their cell through GetSlot, parts of a chip go through that chip first,
 * layers are looked up by their board coordinates, and the rest hold their slot directly. These
 * ways end in TapCell, which drops a missing cell. A derived handler may override one overload and
 * still call the version here, as the oven mitten does for ground.
 */
#include "match3/input/handlers/CellTapHandler.h"

#include "match3/input/handlers/TouchableElements.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

// The call is virtual, so it runs the derived handler's reaction.
void CellTapHandler::TapCell(Ref<Slot> slot)
{
    if (slot)
        OnClick(slot);
}

// A layer is asked for its coordinates rather than for a slot, so the cell found is the one at
// that place on the field when the tap comes.
void CellTapHandler::TapCellUnder(Ref<Ability> layer)
{
    TapCell(FieldAssistant::main->GetSlot(layer->X(), layer->Y()));
}

// Both links may be missing: a part without a chip stops here, and a chip without a cell stops in
// TapCell.
void CellTapHandler::TapCellOf(Ref<Chip> chip)
{
    if (chip)
        TapCell(chip->GetSlot());
}

void CellTapHandler::OnClick(Ref<Chip> element)
{
    TapCellOf(element);
}

// The unicorn's chip is a separate object, and its cell is the one that counts.
void CellTapHandler::OnClick(Ref<Unicorn> element)
{
    TapCellOf(element->chip);
}

void CellTapHandler::OnClick(Ref<RiddleBox> element)
{
    TapCellOf(element);
}

void CellTapHandler::OnClick(Ref<ColoredItem> element)
{
    TapCellOf(element);
}

void CellTapHandler::OnClick(Ref<SwapRocket> element)
{
    TapCellOf(element);
}

void CellTapHandler::OnClick(Ref<ToyBox> element)
{
    TapCellOf(element);
}

void CellTapHandler::OnClick(Ref<Snowflake> element)
{
    TapCellOf(element);
}

void CellTapHandler::OnClick(Ref<ColorBall> element)
{
    TapCellOf(element);
}

void CellTapHandler::OnClick(Ref<HeartBox> element)
{
    TapCellOf(element);
}

void CellTapHandler::OnClick(Ref<Cap> element)
{
    TapCellOf(element->GetChip());
}

void CellTapHandler::OnClick(Ref<Bomb> element)
{
    TapCellOf(element->GetChip());
}

void CellTapHandler::OnClick(Ref<Rainbow> element)
{
    TapCellOf(element->GetChip());
}

void CellTapHandler::OnClick(Ref<Splash> element)
{
    TapCellOf(element->GetChip());
}

void CellTapHandler::OnClick(Ref<Shell> element)
{
    TapCellOf(element->GetChip());
}

void CellTapHandler::OnClick(Ref<Ground> element)
{
    TapCellOf(element->GetChip());
}

void CellTapHandler::OnClick(Ref<HoneyAbility> element)
{
    TapCellUnder(element);
}

void CellTapHandler::OnClick(Ref<BubbleAbility> element)
{
    TapCellUnder(element);
}

void CellTapHandler::OnClick(Ref<IceAbility> element)
{
    TapCellUnder(element);
}

void CellTapHandler::OnClick(Ref<Pumpkin> element)
{
    TapCellUnder(element.As<Ability>());
}

void CellTapHandler::OnClick(Ref<EmoteAbility> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<Lock> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<Water> element)
{
    TapCell(element->slot);
}

// Uses the block's one slot, whichever part was touched. TapBoosterHandler overrides this to
// prefer the cell under the finger.
void CellTapHandler::OnClick(Ref<Block> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<Stone> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<ColorBottle> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<Flowerbed> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<Lawnmower> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<Nugget> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<MultiBlock> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<MultiBlockClearBox> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<MultiBlockIceSculpture> element)
{
    TapCell(element->slot);
}

void CellTapHandler::OnClick(Ref<MultiBlockSafebox> element)
{
    TapCell(element->slot);
}

} // namespace Match3Engine
