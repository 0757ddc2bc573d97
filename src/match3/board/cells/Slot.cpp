/*
 * Sets up a board cell and keeps its links to neighbours, its walls and its chip consistent.
 * Initialize looks the neighbours up by coordinates and has to run before SetWall, which then cuts
 * links in both directions. The chip is held by the SlotForChip component, so GetChip and the
 * lookups built on it go through that, while SetChip also writes the chip's id to the field's
 * grid.
 */
#include "match3/board/cells/Slot.h"

#include "content/ResourceManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/text/WorldText.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/board/Constants.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/cells/SlotGravity.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/items/ColoredItem.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

namespace Match3Engine {

using namespace engine;

ENGINE_TYPE(Slot, AbilityRoot);

void Slot::Describe(TypeBuilder<Slot>& type)
{
    ENGINE_FIELDS(type, gravity, simpleBack, typeAsprite, typeBsprite, sprites, cordText);
    ENGINE_REQUIRED(type, slotIllumination);
    ENGINE_METHODS(type, SetAlpha);
}

void Slot::OnCreate()
{
    slotForChip = GetComponent<SlotForChip>();
    slotGravity = GetComponent<SlotGravity>();
    _sr = GetComponent<SpriteRenderer>();
    focusedByUFO = 0;
}

void Slot::OnDestroy()
{
    if (FieldAssistant::main)
        std::erase(FieldAssistant::main->allSlots, Ref(this));
}

// Returns a pointer to the member, so that one lookup serves to read, set and clear a link. It is
// null for a value outside the eight sides, which only GetNearSlot checks for.
Ref<Slot> Slot::* Slot::LinkOf(Side side)
{
    switch (side) {
    case Side::Top: return &Slot::topSlot;
    case Side::Bottom: return &Slot::bottomSlot;
    case Side::Right: return &Slot::rightSlot;
    case Side::Left: return &Slot::leftSlot;
    case Side::TopRight: return &Slot::topRightSlot;
    case Side::TopLeft: return &Slot::topLeftSlot;
    case Side::BottomRight: return &Slot::bottomRightSlot;
    case Side::BottomLeft: return &Slot::bottomLeftSlot;
    default: return nullptr;
    }
}

Ref<Slot> Slot::operator[](Side side) const
{
    return FieldAssistant::main->GetNearSlot(x, y, side);
}
Ref<Slot> Slot::GetNearSlot(Side side) const
{
    return LinkOf(side) ? this->*LinkOf(side) : nullptr;
}

// A slanted side has no wall of its own and yields false.
bool Slot::GetWall(Side side) const
{
    return (side == Side::Top && topWall) || (side == Side::Bottom && bottomWall) ||
           (side == Side::Right && rightWall) || (side == Side::Left && leftWall);
}

void Slot::Initialize()
{
    // A second run would restore links that walls have cut and then drop the walls.
    if (std::exchange(initialized, true))
        return;
    for (const Side side : Utils::allSides)
        this->*LinkOf(side) = (*this)[side];
    topWall = bottomWall = leftWall = rightWall = false;
    if (_sr)
        PickBackground();
}

void Slot::PickBackground()
{
    if (simpleBack) {
        _sr->sprite = (x + y) % 2 == 0 ? typeAsprite : typeBsprite;
        return;
    }
    // Each missing neighbour adds its own weight, and the position of the sum in SimpleSideMask
    // picks the sprite. An index beyond sprites keeps the current one. Walls are set later, so
    // they don't affect the choice.
    const int missing = !leftSlot * Utils::LEFT_TILE + !topSlot * Utils::TOP_TILE + !rightSlot * Utils::RIGHT_TILE +
                        !bottomSlot * Utils::BOTTOM_TILE;
    const size_t index = std::ranges::find(Utils::SimpleSideMask, missing) - Utils::SimpleSideMask.begin();
    if (index < sprites.size())
        _sr->sprite = sprites[index];
}

void Slot::SetWall(Side side)
{
    topWall |= side == Side::Top;
    bottomWall |= side == Side::Bottom;
    rightWall |= side == Side::Right;
    leftWall |= side == Side::Left;
    // All walls are gone through again, because a diagonal is cut only when both walls beside it
    // stand: with the top set first, adding the right also cuts topRightSlot. Links cut earlier
    // are null by now and are skipped.
    for (const Side straight : Utils::straightSides)
        if (GetWall(straight))
            CutLink(straight);
    for (const Side slanted : Utils::slantedSides)
        if (GetWall(Utils::SideHorizontal(slanted)) && GetWall(Utils::SideVertical(slanted)))
            CutLink(slanted);
}

void Slot::CutLink(Side side)
{
    // The neighbour's link back goes too, but its own wall flags stay as they are.
    if (const Ref<Slot> neighbour = std::exchange(this->*LinkOf(side), nullptr))
        (*neighbour).*LinkOf(Utils::MirrorSide(side)) = nullptr;
}

Ref<Chip> Slot::GetChip() const
{
    return slotForChip ? slotForChip->chip : nullptr;
}

void Slot::SetChip(Ref<Chip> c)
{
    if (!slotForChip) {
        if (SessionAssistant::logic && SessionAssistant::logic->IsComplete())
            Log("提示：SessionAssistant.logic.IsComplete  :: SetChip 失败");
        else
            GameController::Instance()->PauseGame("slotForChip 不存在，SetChip 失败", 0.1f);
        return;
    }
    // Written here as well, because SlotForChip::SetChip ignores a null chip and would leave the
    // old id behind.
    FieldAssistant::main->field->chips(x, y) = c ? c->id : -1;
    if (c)
        slotForChip->SetChip(c);
}

Ref<Shell> Slot::GetShell() const
{
    const Ref<Chip> chip = GetChip();
    return chip ? chip->shell : nullptr;
}

Ref<ColoredItem> Slot::GetColoredItem() const
{
    return GetChip().As<ColoredItem>();
}

void Slot::SetBlock(Ref<Block> value)
{
    _block = value;
    // The new block is already stored, so listeners that read it see the change. They are called
    // even if the same block is set again.
    if (OnSlotChanged.IsEmpty())
        return;
    Log("ufo -- slot 改变了");
    OnSlotChanged.Raise(this);
}

void Slot::ShowCoord()
{
    if (!cordText || !ResourceManager::GetGeneralSettings()->ShowCoord())
        return;
    cordText->Owner()->SetActive(true);
    cordText->SetText(fmt::format("{0}x{1}", x, y));
}

int Slot::GetLayer() const
{
    return Constants::DEFAULT_RENDER_LAYER_ORDER;
}
Ref<AbilityRoot> Slot::GetRoot() const
{
    throw Error("a cell has no root");
}
void Slot::SetRoot(Ref<AbilityRoot>)
{
    throw Error("a cell has no root");
}
void Slot::SetLayer(int)
{
    throw Error("a cell's drawing order is fixed");
}

} // namespace Match3Engine
