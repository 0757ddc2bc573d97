/*
 * Fills the cells of a new board with single-cell blockers, obstacles and creature holes. Most
 * generators describe their blocker in a `BlockerKind` and leave the walk over the cells to
 * `PlaceBlockers`. Blockers and obstacles claim cells in the shared grid `field->blocks`, so the
 * order in which the generators are called decides who gets a disputed cell. Creature holes keep a
 * grid of their own and don't look at the claims.
 */
#include "match3/level/builder/Placing.h"

#include "match3/blockers/Block.h"
#include "match3/blockers/creatures/CreatureHole.h"
#include "match3/blockers/solid/Obstacle.h"
#include "match3/board/cells/SlotGravity.h"

namespace Match3Engine {
namespace {

using namespace Placing;

/// A kind of blocker that fills one cell. The first to claim a cell keeps it.
struct BlockerKind {
    // The generator's name, for the warning about a disputed cell.
    const char* step;
    // The content key to place, which is also the block's first name.
    const char* key;
    /// The level that a cell asks for, or 0.
    int (*level)(const CellData&);
    /// Names the new blocker and gives it its values.
    void (*setUp)(Block&, const CellData&);
};

void PlaceBlockers(FieldAssistant& board, const BlockerKind& kind)
{
    for (const auto& [x, y, cell, slot] : CellsOf(board)) {
        const int level = kind.level(cell);
        if (board.field->blocks(x, y) >= 1) {
            // A taken cell is worth a warning only if this kind wanted it too.
            if (level > 0)
                engine::LogWarning("[FieldAssistant.{}] Bad field data: block already exist!", kind.step);
            continue;
        }
        // Written before the slot is checked, so the grid also holds the level of a cell that has
        // no slot.
        board.field->blocks(x, y) = level;
        if (!slot || level <= 0)
            continue;
        const Ref<Block> block = Place<Block>(slot, kind.key, NameAt(kind.key, *slot));
        slot->SetBlock(block);
        // Must come before `Initialize`, so that the block starts with its id and level already
        // filled in.
        kind.setUp(*block, cell);
        block->Initialize();
    }
    SlotGravity::Reshading();
}

// Replaces the name given at placing: prefix "Flowerbed" and tile 12 make "Flowerbed12", which
// `NameAt` then combines with the slot.
void NameByTile(Block& block, std::string_view prefix, const CellData& cell)
{
    block.Owner()->SetName(NameAt(fmt::format("{}{}", prefix, cell.tile), *block.slot));
}

// Slime takes precedence over the blocker: a nugget of 2 keeps level 2 without slime and drops to
// 0 with slime 1, so it isn't placed.
int UnlessHoneyed(const CellData& cell, int level)
{
    return cell.slime < 1 ? level : 0;
}

// Doesn't touch `field->blocks`; `GenerateObstacles` claims the cell itself before calling. Only
// an impassable obstacle turns the slot's gravity off.
void PlaceObstacle(Ref<Slot> slot, bool passable)
{
    const Ref<Obstacle> obstacle = Place<Obstacle>(slot, Constants::OBSTACLE, NameAt("Obstacle", *slot));
    slot->passable = obstacle->passable = passable;
    if (!passable)
        slot->gravity = false;
    slot->SetObstacle(obstacle);
    obstacle->Initialize();
}

// The colour must be present, as `value()` throws otherwise; `GenerateLizards` rules that out
// first. The hole isn't set as the slot's block.
template <class Hole>
void PlaceHole(Ref<Slot> slot, const CellData& cell, const char* key)
{
    const Ref<Hole> hole = Place<Hole>(slot, key, NameAt(key, *slot));
    hole->color = cell.lizardColor.value();
    hole->plus = cell.lizardExtBirth;
    hole->Initialize();
}

} // namespace

void FieldAssistant::GenerateFlowerbeds()
{
    PlaceBlockers(*this, {"GenerateFlowerbeds", "Flowerbed00", [](const CellData& cell) { return int{cell.isGemBox}; },
                          [](Block& block, const CellData& cell) {
                              NameByTile(block, "Flowerbed", cell);
                              // A negative tile becomes id 0.
                              block.id = std::max(0, cell.tile);
                          }});
}

void FieldAssistant::GenerateBubbleMachines()
{
    PlaceBlockers(*this, {"GenerateBubbleMachines", "1005_BubbleMachine",
                          [](const CellData& cell) { return int{cell.isBubbleMachine}; },
                          [](Block& block, const CellData& cell) {
                              NameByTile(block, "1005_BubbleMachine", cell);
                              block.id = std::max(0, cell.tile);
                          }});
}

void FieldAssistant::GenerateRefrigerator()
{
    PlaceBlockers(*this, {"GenerateRefrigerator", "1001_Refrigerator",
                          [](const CellData& cell) { return int{cell.isRefrigerator}; },
                          [](Block& block, const CellData& cell) { NameByTile(block, "1001_Refrigerator", cell); }});
}

void FieldAssistant::GenerateWells()
{
    // Here the tile goes into the id unchanged, negative values included, and the block keeps the
    // name it was placed with.
    PlaceBlockers(*this, {"GenerateWells", Constants::WELL, [](const CellData& cell) { return int{cell.isWell}; },
                          [](Block& block, const CellData& cell) { block.id = cell.tile; }});
}

void FieldAssistant::GenerateNuggets()
{
    // The level is needed twice: `PlaceBlockers` writes it to the grid only, so `setUp` gives it
    // to the block as well.
    PlaceBlockers(*this,
                  {"GenerateNuggets", "Nugget", [](const CellData& cell) { return UnlessHoneyed(cell, cell.nugget); },
                   [](Block& block, const CellData& cell) { block.level = cell.nugget; }});
}

void FieldAssistant::GenerateMailboxes()
{
    PlaceBlockers(*this, {"GenerateMailboxes", "052_Mailbox",
                          [](const CellData& cell) { return UnlessHoneyed(cell, cell.mailbox); },
                          [](Block& block, const CellData&) {
                              block.Owner()->SetName(NameAt("Mailbox", *block.slot));
                              // The block starts at 0, while the grid keeps the cell's `mailbox`
                              // value and so marks the cell as taken.
                              block.level = 0;
                          }});
}

void FieldAssistant::GenerateObstacles()
{
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        if (field->blocks(x, y) >= 1) {
            if (cell.isWater)
                engine::Log(
                    "@@@@关卡设计出错了[FieldAssistant.GenerateObstacles] Bad field data: block already exist!");
        } else if (cell.isWater || (cell.isPassable && !cell.exists)) {
            // Water that isn't passable gets an obstacle that blocks the slot. A passable cell
            // that doesn't exist gets a passable one, which leaves gravity on.
            field->blocks(x, y) = 1;
            PlaceObstacle(slot, cell.isPassable);
        }
    }
    SlotGravity::Reshading();
}

// Makes an impassable obstacle on a single slot. The grid and the gravity shading are left as they
// are, unlike in `GenerateObstacles`.
void FieldAssistant::getNewObstacle(Ref<Slot> slot)
{
    engine::Log("tp: getNewObstacle. ");
    PlaceObstacle(slot, false);
}

void FieldAssistant::GenerateLizards()
{
    for (const auto& [x, y, cell, slot] : CellsOf(*this)) {
        // Set for each cell, even one without a slot or a usable colour.
        field->lizard(x, y) = cell.lizardBirth;
        if (!slot || !cell.lizardBirth)
            continue;
        // The order of the tests matters: the colour has to be present before it is read, and
        // special ids are picked out before the rest. A value of -1 passes and, like the simple
        // colours and `MinionBall`, gives a `LizardHole`; what is left over becomes a
        // `StoneGolemHole`.
        if (!cell.lizardColor || *cell.lizardColor < -1)
            ReportBadData("a creature's hole has no colour", x, y);
        else if (*cell.lizardColor == ChipType::Unicorn)
            PlaceHole<UnicornHole>(slot, cell, "UnicornHole");
        else if (*cell.lizardColor < ColorCount || *cell.lizardColor == ChipType::MinionBall)
            PlaceHole<LizardHole>(slot, cell, Constants::LIZARD_HOLE);
        else
            PlaceHole<StoneGolemHole>(slot, cell, "StoneGolemHole");
    }
}

} // namespace Match3Engine
