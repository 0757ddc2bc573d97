// What a move does for the level's goals and against its obstacles.

#include "devtools/bot/BotStrategy.h"
#include "match3/blockers/multicell/MultiBlock.h"
#include "match3/blockers/solid/Stone.h"
#include "match3/blockers/throwers/Flowerbed.h"
#include "match3/blockers/treasure/TreasureMap.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/items/Cap.h"
#include "match3/elements/items/Ground.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/CollectingTask.h"

namespace Match3Engine {
namespace {

using BotMove = BotStrategy::BotMove;
using Cells = std::vector<Position>;

/// What a cell that counts toward a goal is worth.
constexpr int GoalWorth = 10;
constexpr int OpenMapCost = 50;
constexpr int LampRescueBonus = 500;
constexpr int RainbowMove = 2;
// Steps to the four side neighbours; diagonal cells are left out.
constexpr Position Neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The pivot and the lines through it.
Cells LineCells(const Solution& match)
{
    // The pivot goes in once here and both loops skip it, so a cross of two lines doesn't list it
    // twice. With x = 4, `negH` = 1 and `posH` = 2 the horizontal loop adds 3, 5 and 6, giving
    // four cells in all.
    Cells cells{{match.x, match.y}};
    for (int x = match.x - match.negH; match.h && x <= match.x + match.posH; ++x)
        if (x != match.x)
            cells.push_back({x, match.y});
    for (int y = match.y - match.negV; match.v && y <= match.y + match.posV; ++y)
        if (y != match.y)
            cells.push_back({match.x, y});
    return cells;
}

/// The cells beyond the ends of the lines and along their sides; one that is both counts twice.
Cells NearCells(const Solution& match)
{
    // With no arm on a side the offset is 0, and the cell beyond the end is the pivot's direct
    // neighbour. That is why the loop below can skip the pivot. A horizontal match from x = 3 to 5
    // at y = 4 gives (2,4), (6,4), (4,3) and (4,5) here and four more from the loop, eight in all.
    Cells cells{{match.x - match.negH - 1, match.y},
                {match.x + match.posH + 1, match.y},
                {match.x, match.y - match.negV - 1},
                {match.x, match.y + match.posV + 1}};
    for (const auto [x, y] : LineCells(match)) {
        // Each arm adds the cells along its own sides. In an L with its corner at (4,4) and arms
        // going right and up, (5,5) lies beside both arms and is listed twice, which doubles its
        // weight in `Count`.
        if (x != match.x)
            cells.insert(cells.end(), {{x, y + 1}, {x, y - 1}});
        if (y != match.y)
            cells.insert(cells.end(), {{x + 1, y}, {x - 1, y}});
    }
    return cells;
}

// Sums what the test returns instead of counting hits, so a test can give a cell a weight such as
// 4. Null slots add nothing, and an empty test gives 0, which is how callers switch off one part
// of a score.
int Count(const BotStrategy::Slots& slots, const std::function<int(const Slot&)>& test)
{
    int count = 0;
    for (const Ref<Slot>& slot : slots)
        count += slot && test ? test(*slot) : 0;
    return count;
}

int Count(const Cells& cells, const std::function<int(const Slot&)>& test)
{
    // Turns positions into slots one for one. Repeated cells stay repeated and count again.
    BotStrategy::Slots slots;
    for (const Position cell : cells)
        slots.push_back(FieldAssistant::main->GetSlot(cell));
    return Count(slots, test);
}

template <class Kind>
bool BlockIs(const Slot& slot)
{
    return slot.GetBlock().Is<Kind>();
}

/// The item cache knows its elements by their exact class, and every block of the game is of a class derived from
/// `Block`: whether any cell holds one.
bool HasBlocks()
{
    return std::ranges::any_of(FieldAssistant::main->allSlots,
                               [](const Ref<Slot>& slot) { return !!slot->GetBlock(); });
}

bool HasDiamonds(const Slot& slot)
{
    const Ref<Chip> chip = slot.GetChip();
    // The component is checked before its field is read, and a `Ground` chip whose `Diamonds` has
    // run down to 0 no longer counts.
    return chip && chip->id == ChipType::Ground && chip->GetComponent<Ground>() &&
           chip->GetComponent<Ground>()->Diamonds > 0;
}

// Any one of these on the cell is enough to keep a lamp from counting it as a free way down.
bool StopsLamp(const Slot& slot)
{
    return slot.GetObstacle() || slot.GetBlock() || slot.GetLock() || slot.GetWall(Side::Top) || slot.IsCovered() ||
           slot.GetShell();
}

bool IsMapWanted()
{
    constexpr int LastElementId = 1019;
    // A finished task no longer counts: 3 collected of 3 needed makes the map unwanted, while 2 of
    // 3 keeps it wanted.
    return std::ranges::any_of(SessionAssistant::logic.As<CollectLevelLogic>()->TaskList, [](const auto& task) {
        return (task->TargetId() == ChipType::TreasureMap || task->TargetId() > LastElementId) &&
               task->Collected() < task->Need();
    });
}

/// Whether swapping a lamp sideways takes it off an obstacle and over a way down.
bool RescuesLamp(const BotMove& move, Position lamp, Position to)
{
    // Down is y - 1. Only a swap within the same row can qualify, and where no slot lies below the
    // lamp there is nothing to rescue it from.
    const Ref<Slot> belowNow = FieldAssistant::main->GetSlot(lamp.x, lamp.y - 1);
    if (lamp.y != to.y || !belowNow || !StopsLamp(*belowNow))
        return false;
    // Logged once the first half of the test has passed, so the message can appear for a swap that
    // the check on the target column then rejects.
    engine::Log("1009 dod:: 灯笼下方格子有障碍, 需要平移;继续检查目标格子下方是否正常 ({0},{1})", move.solution->x,
                move.solution->y);
    const Ref<Slot> belowThen = FieldAssistant::main->GetSlot(to.x, to.y - 1);
    return belowThen && !StopsLamp(*belowThen);
}

} // namespace

// The caller passes the same list for each cell of a move, so a block touching several of those
// cells is added once. Slots with an obstacle are passed over even if they also hold a block.
void BotStrategy::AddSlotsNear(Slots& toList, int x, int y)
{
    for (const auto [dx, dy] : Neighbours)
        if (const Ref<Slot> slot = FieldAssistant::main->GetSlot(x + dx, y + dy);
            slot && !slot->GetObstacle() && slot->GetBlock() && std::ranges::count(toList, slot) == 0)
            toList.push_back(slot);
}

// The counterpart of `AddSlotsNear` for chips with the given id, again listing each chip once.
void BotStrategy::AddChipsNear(std::vector<Ref<Chip>>& toList, int x, int y, int id)
{
    for (const auto [dx, dy] : Neighbours)
        if (const Ref<Chip> chip = FieldAssistant::main->GetChip(x + dx, y + dy);
            chip && chip->id == id && std::ranges::count(toList, chip) == 0)
            toList.push_back(chip);
}

// Rewards moves for one collecting goal. The goal's id picks one of three ways to count: things
// beside the move, grass under it, or chips of that id inside it. The result is added to
// `rewards`, so calls for several goals build up on the same moves.
void BotStrategy::CalcMovesRewardsForChipsCollect(Moves& moves, int id)
{
    // These ids earn nothing here, and the moves stay as they are.
    if (id < 0 || id == ChipType::Cap || id == ChipType::Lizard)
        return;
    const auto isOneOf = [id](std::initializer_list<int> ids) { return std::ranges::count(ids, id) > 0; };
    // Goals that are reached from a neighbouring cell, as blocks in this list and as chips in the
    // next. No id is in both lists, so only one of `blocks` and `chips` is filled for a move.
    const bool blockNear = isOneOf({ChipType::WoodenBox, ChipType::MultiSlotBlock, ChipType::MultiBlockClearBox,
                                    ChipType::Mailbox, ChipType::MultiSlotIceSculpture, ChipType::MultiSlotSafeBox});
    const bool chipNear = isOneOf({ChipType::Pebble, ChipType::Coin, ChipType::PebbleLikeJar});

    for (BotMove& move : moves) {
        const SessionAssistant::SolutionWSlots& solution = *move.solution;
        const auto cellCount = static_cast<int>(solution.slots.size());
        if (blockNear || chipNear) {
            Slots blocks;
            std::vector<Ref<Chip>> chips;
            for (const Ref<Slot>& slot : solution.slots)
                if (slot)
                    blockNear ? AddSlotsNear(blocks, slot->x, slot->y) : AddChipsNear(chips, slot->x, slot->y, id);
            // A match of 3 cells touching 2 targets earns 10 * 2 + 3 = 23. A bomb swap earns only
            // the 20, and only when its `powerup` is `RainbowMove`; other bomb swaps get nothing
            // for these goals.
            if (!solution.isBombSwap || move.powerup == RainbowMove)
                move.rewards +=
                    GoalWorth * static_cast<int>(blocks.size() + chips.size()) + (solution.isBombSwap ? 0 : cellCount);
        } else if (id == ChipType::Grass) {
            // The cell count is added on top, so among moves with equal grass the larger one
            // leads. Four cells with grass on two earn 24, and four without grass still earn 4.
            move.rewards +=
                GoalWorth * Count(solution.slots, [](const Slot& slot) { return !!slot.GetGrass(); }) + cellCount;
        } else if (solution.isBombSwap) {
            // A bomb swap is judged by what lies in its area, whatever was swapped. Nine cells
            // with three chips of the goal's id earn 39.
            move.rewards +=
                GoalWorth * Count(solution.slots,
                                  [id](const Slot& slot) { return slot.GetChip() && slot.GetChip()->id == id; }) +
                cellCount;
        } else if (solution.count >= 3 && solution.id == id) {
            // An ordinary match counts only when its own id is the goal's, and then each cell is
            // worth 10: four cells earn 40.
            move.rewards += GoalWorth * cellCount;
        }
    }
}

// Adds the scores for the special elements on the board. The checks before the calls skip scoring
// for kinds that are absent. Each call adds to `rewards`, so one cell can score under several
// headings, as a flowerbed does both as a block and as a flowerbed.
void BotStrategy::AddElementScores(Moves& moves) const
{
    const CellTest hasHoney = [](const Slot& slot) { return !!slot.GetAbility<HoneyAbility>(); };
    // A cell with grass over a map is scored at `OpenMapCost` while a task still needs maps, and
    // at `GrassCost` otherwise.
    if (FieldAssistant::HasCachedItems<TreasureMap>())
        CalcMovesPotencialForTreasureMapCollect(moves, IsMapWanted() ? OpenMapCost : GrassCost);
    if (FieldAssistant::HasCachedItems<Lamp>())
        CalcMovesPotencialForLampCollect(moves, LampCost);
    if (HasBlocks())
        CalcMovesPotencialForSimpleBlockDestroy(moves, BlockIs<Block>, BlockCost);
    if (FieldAssistant::HasCachedItems<Flowerbed>())
        CalcMovesPotencialForSimpleBlockDestroy(moves, BlockIs<Flowerbed>, FlowerbedCost);
    if (FieldAssistant::HasCachedItems<Cap>())
        CalcMovesPotencialForSimpleBlockDestroy(
            moves, [](const Slot& slot) { return slot.GetChip() && slot.GetChip()->chipType == Chip::CAP_CHIP_TYPE; },
            CapsForMoveCost);
    if (FieldAssistant::HasCachedItems<MultiBlock>())
        CalcMovesPotencialForMultiBlockDestroy(moves, MultiBlockCost);
    if (FieldAssistant::HasCachedItems<Stone>())
        CalcMovesPotencialForStoneDestroy(moves, StoneCost);
    if (FieldAssistant::HasCachedItems<Shell>())
        CalcMovesPotencialForIceDestroy(moves, IceCost);
    if (FieldAssistant::HasCachedItems<Lock>())
        CalcMovesPotencialForLockDestroy(moves, LockCost);
    // The empty first test means that the matched cells themselves earn nothing. Diamonds count
    // beside a match or inside a blast, and honey below follows the same rule.
    if (FieldAssistant::HasCachedItems<Ground>())
        CalcMovesPotencialForBlockDestroy(moves, {}, HasDiamonds, HasDiamonds, JewelCost);
    if (FieldAssistant::HasCachedItems<HoneyAbility>())
        CalcMovesPotencialForBlockDestroy(moves, {}, hasHoney, hasHoney, HoneyCost);
}

// The shared scorer behind the element methods. `matchCond` tests the cells of the lines,
// `nearMatchCond` the cells around them and `explodeCond` the area of a powered move. An empty
// test leaves its part out, and results above 1 act as weights.
void BotStrategy::CalcMovesPotencialForBlockDestroy(Moves& moves, const CellTest& matchCond,
                                                    const CellTest& nearMatchCond, const CellTest& explodeCond,
                                                    int cost)
{
    for (BotMove& move : moves) {
        const SessionAssistant::SolutionWSlots& solution = *move.solution;
        // The cost multiplies the whole choice, so with a cost of 10, one hit in the lines and two
        // beside them add 30. A powered move is scored by its area alone, unless `explodeCond` is
        // empty; then it is scored like a match.
        move.rewards += cost * (move.powerup > 0 && explodeCond ? Count(solution.slots, explodeCond)
                                                                : Count(LineCells(solution), matchCond) +
                                                                      Count(NearCells(solution), nearMatchCond));
    }
}

void BotStrategy::CalcMovesPotencialForTreasureMapCollect(Moves& moves, int cost)
{
    // Both the grass and the map must be on the cell, and a match has to cover it, since no test
    // is passed for the neighbours.
    const CellTest coversMap = [](const Slot& slot) { return slot.GetGrass() && slot.GetTreasureMap(); };
    CalcMovesPotencialForBlockDestroy(moves, coversMap, {}, coversMap, cost);
}

void BotStrategy::CalcMovesPotencialForSimpleBlockDestroy(Moves& moves, const CellTest& cond, int cost)
{
    // One test for all three places: in the match, beside it and in a blast.
    CalcMovesPotencialForBlockDestroy(moves, cond, cond, cond, cost);
}
void BotStrategy::CalcMovesPotencialForMultiBlockDestroy(Moves& moves, int cost)
{
    // Ordinary matches gain nothing here, as both of their tests are empty; only a powered move's
    // area is searched.
    CalcMovesPotencialForBlockDestroy(moves, {}, {}, BlockIs<MultiBlock>, cost);
}

void BotStrategy::CalcMovesPotencialForStoneDestroy(Moves& moves, int cost)
{
    // For a match, a stone counts only at level 1; at higher levels it adds nothing here.
    const CellTest isCracked = [](const Slot& slot) { return BlockIs<Stone>(slot) && slot.GetBlock()->level == 1; };
    const CellTest inBlast = [](const Slot& slot) {
        // In a blast a stone of level 2 or more weighs four times as much as one below it. An area
        // over stones of level 1 and 3 adds 5 times the cost.
        return !BlockIs<Stone>(slot) ? 0 : slot.GetBlock()->level < 2 ? 1 : 4;
    };
    CalcMovesPotencialForBlockDestroy(moves, isCracked, isCracked, inBlast, cost);
}

void BotStrategy::CalcMovesPotencialForIceDestroy(Moves& moves, int cost)
{
    CalcMovesPotencialForSimpleBlockDestroy(moves, [](const Slot& slot) { return !!slot.GetShell(); }, cost);
}

void BotStrategy::CalcMovesPotencialForLockDestroy(Moves& moves, int cost)
{
    const CellTest hasLock = [](const Slot& slot) { return !!slot.GetLock(); };
    // No test for the neighbours, so a lock scores only if the match or the blast covers its own
    // cell.
    CalcMovesPotencialForBlockDestroy(moves, hasLock, {}, hasLock, cost);
}

// Scores clearing the column under a lamp, hitting a lamp with a blast, and moving a lamp sideways
// off an obstacle. `lamps` holds each lamp found on a slot; `freeLamps` only those that nothing
// holds in place, and only these draw moves below them.
void BotStrategy::CalcMovesPotencialForLampCollect(Moves& moves, int cost)
{
    Cells lamps;
    Cells freeLamps;
    for (const Ref<Lamp>& lamp : FieldAssistant::GetCachedItems<Lamp>()) {
        // A lamp without a chip, or whose chip is on no slot, is passed over.
        if (const Ref<Slot> slot = lamp->GetChip() ? lamp->GetChip()->GetSlot() : nullptr) {
            lamps.push_back({slot->x, slot->y});
            if (FieldAssistant::main->field->lockchip(lamps.back()) == 0 && !slot->locked)
                freeLamps.push_back(lamps.back());
        }
    }
    const CellTest isBelowLamp = [&](const Slot& slot) {
        // Any cell lower in the same column counts, however far below the lamp it is.
        return std::ranges::any_of(freeLamps, [&](Position lamp) { return lamp.x == slot.x && lamp.y > slot.y; });
    };
    const CellTest inBlast = [&](const Slot& slot) {
        // The lamp's own cell comes first: 4 if its slot is locked, else 2. Other cells give 1
        // under a free lamp and 0 elsewhere. A blast over a locked lamp and two cells below a free
        // one sums to 6 times the cost.
        return std::ranges::count(lamps, Position{slot.x, slot.y}) == 0 ? isBelowLamp(slot) : slot.locked ? 4 : 2;
    };
    CalcMovesPotencialForBlockDestroy(moves, isBelowLamp, {}, inBlast, cost);

    for (BotMove& move : moves) {
        const Position from{move.fromX, move.fromY};
        const Position to{move.toX, move.toY};
        // The lamp may be at either end of the swap, so both directions are tried. One direction
        // needs a blocked cell below `from` and a clear one below `to`, the other the reverse, so
        // a move gets the bonus at most once.
        for (const auto& [lamp, other] : {std::pair(from, to), std::pair(to, from)})
            if (std::ranges::count(freeLamps, lamp) > 0 && RescuesLamp(move, lamp, other))
                move.rewards += LampRescueBonus;
    }
}

} // namespace Match3Engine
