/*
 * Builds the machines, large blocks, drills, bottles, boxes and stones of a level.
 * `GenerateBlocks` first places the elements listed in their own sections, then goes through the
 * cells and chooses by tile, with `PlaceBox` for ordinary tiles. The factories create a block and
 * fill in its values, while `Anchor` or `Attach` puts it on its slot. Occupied cells show in two
 * places, the slot's block and the grid `field->blocks`, and not every kind writes both.
 */
#include "match3/level/builder/Placing.h"

#include "match3/blockers/machines/BidirectionalDrill.h"
#include "match3/blockers/machines/Curtain.h"
#include "match3/blockers/machines/IceCrusher.h"
#include "match3/blockers/multicell/MultiBlock.h"
#include "match3/blockers/multicell/MultiBlockClearBox.h"
#include "match3/blockers/multicell/MultiBlockIceSculpture.h"
#include "match3/blockers/multicell/MultiBlockSafebox.h"
#include "match3/blockers/shared/ChipDefData.h"
#include "match3/blockers/solid/Stone.h"
#include "match3/blockers/toys/ToyDuckBox.h"
#include "match3/board/cells/SlotGravity.h"
#include "match3/elements/blocks/WoodenBox.h"
#include "match3/elements/bottles/ColorBottle.h"
#include "match3/elements/lawnmower/Lawnmower.h"

namespace Match3Engine {
namespace {

using namespace Placing;

constexpr char WoodenBoxKey[] = "027_WoodenBox";
constexpr char StoneKey[] = "028_Stone";
// The starting level of a plain `MultiBlock`, whose cell's `boxLevel` isn't used. The other large
// blocks take theirs from the cell.
constexpr int MultiBlockLevel = 10;

// The new object isn't on any slot yet. The content under `key` has to carry a `T`, since the
// callers write to the result at once.
template <class T>
Ref<T> NewBlock(const std::string& key, const std::string& name)
{
    return Spawn(key, name)->GetComponent<T>();
}

Ref<Lawnmower> GetNewLawnmower(const LawnMowers& record)
{
    const auto mower = NewBlock<Lawnmower>(Constants::LAWNMOWER, "Lawnmower");
    mower->color = mower->targetColor = record.color;
    mower->activateCount = record.activationCharge;
    mower->speed = record.truckSpd;
    mower->destroyExplosionRadius = record.destroyExplosionRadius;
    // Despite the field's name this is a `MoveDirection` value and not an angle. `IsSound` has
    // checked its range by the time the factory runs.
    mower->direction = static_cast<MoveDirection>(record.orientDegrees);
    return mower;
}

Ref<IceCrusher> GetNewIceCrusher(const IceCrushers& record)
{
    const auto crusher = NewBlock<IceCrusher>("056_IceCrusher", "Icecrusher");
    crusher->width = record.width;
    crusher->height = record.height;
    // The longer side sets the level: a crusher of 2 by 5 starts at 5. `PlaceListed` copies that
    // number to the grid.
    crusher->level = std::max(record.width, record.height);
    crusher->direction = static_cast<MoveDirection>(record.orientDegrees);
    return crusher;
}

Ref<Curtain> GetNewCurtain(const Curtains& record)
{
    const auto curtain = NewBlock<Curtain>("058_Curtain", "Curtain");
    curtain->width = record.width;
    curtain->height = record.height;
    curtain->color = curtain->targetColor = record.color;
    curtain->activateCount = record.activationCharge;
    return curtain;
}

Ref<Block> GetNewBidirectionalDrill()
{
    return NewBlock<BidirectionalDrill>(Constants::BIDIRECTIONAL_DRILL, "BidirectionalDrill");
}

// Takes the size from the cell as it is; `GenerateBlocks` checks it with `FitsBoard` beforehand.
template <class T>
Ref<T> NewMultiBlock(const std::string& key, const std::string& name, const CellData& cell, int level)
{
    const Ref<T> block = NewBlock<T>(key, name);
    block->width = cell.width;
    block->height = cell.height;
    block->level = level;
    return block;
}

Ref<Block> GetNewmultiSlotBlock(const CellData& cell)
{
    return NewMultiBlock<MultiBlock>("040_MultiSlotBlock", "MultiSlotBlock", cell, MultiBlockLevel);
}

Ref<Block> GetNewMultiSlotIceSculpture(const CellData& cell)
{
    return NewMultiBlock<MultiBlockIceSculpture>("053_MultiSlotIceSculpture", "MultiSlotIceSculpture", cell,
                                                 cell.boxLevel);
}

Ref<Block> GetNewMultiSlotSafeBox(const CellData& cell)
{
    return NewMultiBlock<MultiBlockSafebox>("054_MultiSlotSafeBox", "MultiSlotSafeBox", cell, cell.boxLevel);
}

Ref<Block> GetNewmultiSlotBlockClearBox(const CellData& cell)
{
    const auto box =
        NewMultiBlock<MultiBlockClearBox>("051_MultiBlockClearBox", "051_MultiBlockClearBox", cell, cell.boxLevel);
    // Set here so that the contents are known before `GenerateBlocks` initializes the box.
    box->inboxStr = cell.inbox;
    return box;
}

// Membership in this map is also what makes `GenerateBlocks` treat a tile as a large block, with
// its checks of size and area.
const std::map<int, Ref<Block> (*)(const CellData&)> MultiBlockFactories{
    {ChipType::MultiSlotBlock, GetNewmultiSlotBlock},
    {ChipType::MultiBlockClearBox, GetNewmultiSlotBlockClearBox},
    {ChipType::MultiSlotIceSculpture, GetNewMultiSlotIceSculpture},
    {ChipType::MultiSlotSafeBox, GetNewMultiSlotSafeBox},
};

/// True when no other block stands on any cell that a large block would cover.
bool AreaIsFree(const Field& field, const Slot& anchor, int width, int height)
{
    // Both records are needed: a curtain is set on its slot but not entered in the grid, and an
    // obstacle claims the grid without being the slot's block.
    return std::ranges::none_of(ChipDefData::CellsOf(anchor, width, height), [&](Ref<Slot> cell) {
        return cell->GetBlock() || field.blocks(cell->x, cell->y) >= 1;
    });
}

// The block knows its slot afterwards, but the slot doesn't know the block. The offset is relative
// to the slot.
void Anchor(Ref<Block> block, Ref<Slot> slot, Vec3 offset = Vec3(0))
{
    block->Owner()->SetParent(slot->Owner(), engine::Keep::Local);
    block->Owner()->SetLocalPosition(offset);
    block->slot = slot;
}

// Links both ways, for blocks that belong to one slot.
void Attach(Ref<Block> block, Ref<Slot> slot)
{
    Anchor(block, slot);
    slot->SetBlock(block);
}

// Sizes run from 1 up to the full width and height of the board; zero and negative values are
// refused.
bool FitsBoard(int width, int height)
{
    return width > 0 && height > 0 && width <= FieldAssistant::Width() && height <= FieldAssistant::Height();
}

// Counts on `Down` being the lowest and `Right` the highest direction.
bool IsDirection(int value)
{
    return value >= static_cast<int>(MoveDirection::Down) && value <= static_cast<int>(MoveDirection::Right);
}

bool IsSound(const LawnMowers& mower)
{
    return IsSimpleColor(mower.color) && IsDirection(mower.orientDegrees) && mower.truckSpd > 0;
}

bool IsSound(const IceCrushers& crusher)
{
    return FitsBoard(crusher.width, crusher.height) && IsDirection(crusher.orientDegrees);
}

bool IsSound(const Curtains& curtain)
{
    return FitsBoard(curtain.width, curtain.height) && IsSimpleColor(curtain.color);
}

/// The elements that have a section of their own in the level.
template <class Record, class Factory>
void PlaceListed(FieldAssistant& board, const std::vector<Record>& records, Factory create, bool fillsGrid)
{
    for (const Record& record : records) {
        const Ref<Slot> slot = board.GetSlot(record.x, record.y);
        // A bad record is reported and skipped, and the rest of the list is still placed. The
        // check must come before `create`, which casts and copies the values unchecked.
        if (!slot || !IsSound(record)) {
            ReportBadData("a block has no cell or impossible values", record.x, record.y);
            continue;
        }
        const Ref<Block> block = create(record);
        Attach(block, slot);
        // Curtains pass false, so their cell stays unclaimed in the grid, which is where
        // `PlaceBox` looks.
        if (fillsGrid)
            board.field->blocks(record.x, record.y) = block->level;
        block->Initialize();
    }
}

int BombIdOf(const std::string& stone)
{
    using Words = LevelDataXML;
    // The order carries meaning, because the position in this list is the bomb id.
    constexpr std::array<std::string_view, 5> Stones{Words::STONE_WITH_FIRECRAKER, Words::STONE_WITH_BOMB,
                                                     Words::STONE_WITH_DYNAMITE, Words::STONE_WITH_NUKE,
                                                     Words::STONE_WITH_LIGHTNING};
    const auto found = std::ranges::find(Stones, stone);
    // `STONE_WITH_BOMB` is second and gives 1; a word that isn't listed gives -1.
    return found == Stones.end() ? -1 : static_cast<int>(found - Stones.begin());
}

// A cell may name several kinds, and the first in this order wins: bubblegum, duck pool, wooden
// box, stone. Stone needs no test of its own, since `PlaceBox` has already turned away cells that
// name none of them.
Ref<Block> NewBox(Ref<Slot> slot, const CellData& cell)
{
    const auto place = [&](const char* key, const char* kind) {
        const Ref<Block> box = Place<Block>(slot, key, NameAt(kind, *slot));
        box->level = cell.boxLevel;
        return box;
    };
    if (!cell.bubblegum.empty())
        return place("1004_BubbleGum", "1004_BubbleGum");
    if (!cell.duckpool.empty()) {
        const Ref<Block> pool = place("ToyDuckBox", "ToyDuckBox");
        pool.As<ToyDuckBox>()->duckInPool = cell.toyInside;
        return pool;
    }
    const Ref<Block> box = cell.box.empty() ? place(StoneKey, "Stone") : place(WoodenBoxKey, "Block");
    box->color = cell.boxColor;
    if (const Ref<Stone> stone = box.As<Stone>()) {
        // A stone has one level whatever the cell says. With a `boxLevel` of 3 the grid holds 3
        // and the stone 1.
        stone->level = 1;
        stone->bombId = BombIdOf(cell.stone);
    }
    return box;
}

void PlaceBox(Field& field, const LevelCell& at)
{
    const auto& [x, y, cell, slot] = at;
    if (cell.box.empty() && cell.stone.empty() && cell.duckpool.empty() && cell.bubblegum.empty())
        return;
    if (field.blocks(x, y) >= 1) {
        // The clash is logged only if the cell really asked for a box. Either way the earlier
        // claim stands.
        if (cell.boxLevel >= 1)
            engine::Log("[FieldAssistant.GenerateBlocks] Bad field data: block already exist!, {},{}", x, y);
        return;
    }
    // Entered even when there is no slot or the level is below 1, in which case no box is made.
    field.blocks(x, y) = cell.boxLevel;
    if (!slot || cell.boxLevel < 1)
        return;
    const Ref<Block> box = NewBox(slot, cell);
    box->Initialize();
    slot->SetBlock(box);
}

} // namespace

void FieldAssistant::GenerateBlocks()
{
    // The listed elements go first, so the grid and slots already show them when boxes and large
    // blocks look for room.
    PlaceListed(*this, fieldData->lawnMowers, GetNewLawnmower, true);
    PlaceListed(*this, fieldData->iceCrushers, GetNewIceCrusher, true);
    PlaceListed(*this, fieldData->curtains, GetNewCurtain, false);

    for (const LevelCell& at : CellsOf(*this)) {
        const auto& [x, y, cell, slot] = at;
        const bool isMultiBlock = MultiBlockFactories.contains(cell.tile);
        if (!isMultiBlock && cell.tile != ChipType::BidirectionalDrill && cell.tile != ChipType::ColorBottle) {
            // Drills, bottles and large blocks never reach this call, so the box fields of their
            // cells aren't used to place a box.
            PlaceBox(*field, at);
        } else if (!slot || (isMultiBlock && !FitsBoard(cell.width, cell.height))) {
            // Has to precede the branches below, which use the slot without a further test.
            ReportBadData("a block has no cell or an impossible size", x, y);
        } else if (isMultiBlock && !AreaIsFree(*field, *slot, cell.width, cell.height)) {
            // Covering it would leave the other block out of reach, and its goal with it.
            ReportBadData("a large block over another block", x, y);
        } else if (isMultiBlock) {
            const Ref<Block> block = MultiBlockFactories.at(cell.tile)(cell);
            // Shifts the block by half a slot on both axes: a `slotOffset` of 0.8 gives (0.4,
            // -0.4, 0), whatever the block's width and height. `Anchor` is used and not `Attach`,
            // so the slot isn't given the block here.
            Anchor(block, slot, Vec3(1, -1, 0) * (slotOffset / 2));
            block->Initialize();
        } else if (cell.tile == ChipType::BidirectionalDrill) {
            const Ref<Block> drill = GetNewBidirectionalDrill();
            Attach(drill, slot);
            // The grid takes the level the drill was created with, before `Initialize` runs.
            field->blocks(x, y) = drill->level;
            drill->Initialize();
        } else {
            // The bottle comes back already initialized from its cell, so its level can go to the
            // grid and no second `Initialize` follows.
            const Ref<Block> bottle = GetNewColorBottle(cell);
            Attach(bottle, slot);
            field->blocks(x, y) = bottle->level;
            slot->gravity = false;
        }
    }
    // Runs once after the loop, when the bottles have switched off the gravity of their slots.
    SlotGravity::Reshading();
}

Ref<ColorBottle> FieldAssistant::GetNewColorBottle(const CellData& cell)
{
    const auto bottle = NewBlock<ColorBottle>(Constants::COLOR_BOTTLE, "ColorBottle");
    // Runs before the bottle is on a slot, so it has just the cell's data to work with.
    bottle->Initialize(cell);
    return bottle;
}

// Puts one box or stone on the board with the given level. The slot must exist, as it is used
// unchecked. Unlike `PlaceBox`, this replaces whatever the grid and the slot held, so the caller
// has to choose a free cell.
Ref<Block> FieldAssistant::GetNewBlock(int x, int y, Vec3, int lvl, bool stone)
{
    const Ref<Slot> slot = GetSlot(x, y);
    const char* key = stone ? StoneKey : WoodenBoxKey;
    const Ref<Block> block = Place<Block>(slot, key, NameAt(key, *slot));
    block->level = lvl;
    block->Initialize();
    slot->SetBlock(block);
    field->blocks(x, y) = lvl;
    return block;
}

} // namespace Match3Engine
