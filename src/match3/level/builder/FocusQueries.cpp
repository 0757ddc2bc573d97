/*
 * Collects lists of board cells that hold a given kind of target. The blocker queries test the
 * cells themselves through GetRamdomSlotListToBreak and come back in random order, while the
 * queries on cached elements keep the order of the cache. Queries for chips, lamps, lines and
 * valuable cells pass their list through OrAnyChip, which falls back to ordinary chips when it is
 * empty. Nothing on the board is changed here, and an empty list is a possible answer.
 */
#include "match3/level/builder/Placing.h"

#include "match3/blockers/pebbles/Pebble.h"
#include "match3/blockers/solid/Stone.h"
#include "match3/blockers/throwers/Flowerbed.h"
#include "match3/blockers/toys/ToyDuckBox.h"
#include "match3/blockers/treasure/TreasureMap.h"
#include "match3/elements/blocks/WoodenBox.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/items/Ground.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

namespace Match3Engine {
namespace {

using SlotList = FieldAssistant::SlotList;
using Power = Chip::PowerupType;

constexpr char LogPrefix[] = "Match3Engine.FieldAssistant";

void Append(SlotList& list, const SlotList& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

template <class Kind>
bool IsBlockedBy(Ref<Slot> slot)
{
    return slot->GetBlock().Is<Kind>();
}

// A cell counts when its chip is not covered by a block.
bool HasOpenChip(Ref<Slot> slot)
{
    return slot->GetChip() && !slot->GetBlock();
}

// Goes from the cached elements to the cells of their chips. Elements without a chip, or whose
// chip is on no cell, are skipped, so the list holds no empty reference.
template <class Kind>
SlotList CellsOfCached()
{
    SlotList cells;
    for (const Ref<Kind>& element : FieldAssistant::GetCachedItems<Kind>())
        if (const Ref<Chip> chip = element->GetChip(); chip && chip->GetSlot())
            cells.push_back(chip->GetSlot());
    return cells;
}

// Honey is an ability, so its position is read from its root instead of a chip. An ability without
// a root, or one over a position without a cell, is left out.
SlotList HoneyCells(const FieldAssistant& board)
{
    SlotList cells;
    for (const Ref<HoneyAbility>& honey : FieldAssistant::GetCachedItems<HoneyAbility>())
        if (const Ref<AbilityRoot> root = honey->GetRoot())
            if (const Ref<Slot> slot = board.GetSlot(root->X(), root->Y()))
                cells.push_back(slot);
    return cells;
}

// `accepts` receives the chip by reference. That relies on the replace test in
// GetRandomSlotListToReplaceChip, which asks SessionAssistant::CanReplaceChip about a cell before
// it calls this condition.
SlotList Replaceable(const FieldAssistant& board, bool simple, bool withoutTransporters,
                     const std::function<bool(const Chip&)>& accepts)
{
    return board.GetRandomSlotListToReplaceChip(
        simple, [&](Ref<Slot> slot) { return accepts(*slot->GetChip()); }, withoutTransporters);
}

/// Without a cell of the first choice, the plain chips; without those, the bombs.
SlotList OrAnyChip(const FieldAssistant& board, SlotList firstChoice, bool simple, const char* query)
{
    if (!firstChoice.empty())
        return firstChoice;
    engine::Log("{}第 1 轮检查符合替换条件的棋子 == 0 {}", LogPrefix, query);
    // Chips on transporters are excluded in both fallbacks, whatever the first choice allowed.
    SlotList plain = Replaceable(board, simple, true, [](const Chip& chip) { return chip.powerup == Power::None; });
    if (!plain.empty())
        return plain;
    engine::Log("{}第 2 轮检查符合替换条件的棋子少于 3， 移除 爆炸物不能替换的条件 {}", LogPrefix, query);
    // This list may be empty too, so callers must be ready for no cell at all.
    return Replaceable(board, simple, true, [](const Chip& chip) { return chip.powerup == Power::Bomb; });
}

} // namespace

SlotList FieldAssistant::FindRandomLiqueurChocolateToFocus(int, bool simple) const
{
    return GetRamdomSlotListToBreak(simple, IsBlockedBy<Stone>);
}

SlotList FieldAssistant::FindRandomWoodenboxToFocus(int, bool simple) const
{
    return GetRamdomSlotListToBreak(simple, IsBlockedBy<WoodenBox>);
}

SlotList FieldAssistant::FindRandomToyDuckToFocus(int, bool simple) const
{
    return GetRamdomSlotListToBreak(simple, IsBlockedBy<ToyDuckBox>);
}

SlotList FieldAssistant::FindRandomCakeTreeToFocus(int, bool simple) const
{
    return GetRamdomSlotListToBreak(simple, IsBlockedBy<Flowerbed>);
}

// A cell qualifies when it has no jam yet and its chip lies open, so spreading jam there would
// make progress.
SlotList FieldAssistant::FindRandomLineWithoutJamToFocus(int, bool simple) const
{
    return GetRamdomSlotListToBreak(simple, [](Ref<Slot> slot) { return !slot->GetJam() && HasOpenChip(slot); });
}

SlotList FieldAssistant::FindRandomJellyToFocus(int, bool) const
{
    return CellsOfCached<Ground>();
}

SlotList FieldAssistant::FindRandomHoneyToFocus(int, bool) const
{
    return HoneyCells(*this);
}

// Lists the grassy cells under the treasure maps. The end coordinates are inclusive: a map with
// startX 3 and endX 4 covers columns 3 and 4. Cells whose grass is gone drop out, so a fully
// uncovered map adds nothing.
SlotList FieldAssistant::FindRandomBearGridToFocus(int, bool) const
{
    SlotList cells;
    for (const Ref<TreasureMap>& map : GetCachedItems<TreasureMap>())
        for (int x = map->startX; x <= map->endX; ++x)
            for (int y = map->startY; y <= map->endY; ++y)
                if (GetGrass(x, y))
                    cells.push_back(GetSlot(x, y));
    return cells;
}

SlotList FieldAssistant::FindRandomChipToFocus(int, bool simple) const
{
    return OrAnyChip(*this, HoneyCells(*this), simple, __func__);
}

SlotList FieldAssistant::FindRandomPopsicleToFocus(int, bool simple) const
{
    return OrAnyChip(*this, CellsOfCached<Lamp>(), simple, __func__);
}

SlotList FieldAssistant::FindRandomLineToFocus(int, bool simple) const
{
    return OrAnyChip(*this, GetRamdomSlotListToBreak(simple, HasOpenChip), simple, __func__);
}

// Joins several sources without removing duplicates. A cell with both honey and grass, for
// instance, is listed once by HoneyCells and once by the last condition, which gives it more
// weight in an even draw from the list.
SlotList FieldAssistant::FindRandomValuableSlotToFocus(int, bool simple) const
{
    SlotList cells = CellsOfCached<ToyDuckBox>();
    Append(cells, CellsOfCached<Pebble>());
    Append(cells, CellsOfCached<Ground>());
    Append(cells, CellsOfCached<MinionAbility>());
    Append(cells, HoneyCells(*this));
    Append(cells, CellsOfCached<Shell>());
    // This part is shuffled, but it is appended behind the cached elements, so the list as a whole
    // is not in random order.
    Append(cells, GetRamdomSlotListToBreak(
                      simple, [](Ref<Slot> slot) { return slot->GetBlock() || slot->GetLock() || slot->GetGrass(); }));
    return OrAnyChip(*this, cells, simple, __func__);
}

// Has no fallback: without a replaceable purple bomb the list is empty.
SlotList FieldAssistant::FindRandomBombOfPurple(bool simple) const
{
    return Replaceable(*this, simple, true,
                       [](const Chip& chip) { return chip.id == ChipType::ChipPurple && chip.powerup == Power::Bomb; });
}

// Tries up to four rounds with different conditions and stops at the first that finds at least
// three cells. If round 1 finds 2 plain chips of the colour, round 2 repeats the search without
// asking the level logic; round 3 accepts other colours, and round 4 takes bombs instead of plain
// chips.
SlotList FieldAssistant::FindRandomChipToReplaceToSkillBomb(int chipId, bool simple) const
{
    struct Pass {
        bool sameColor;
        Power powerup;
        bool askLogic;
        // Logged when the round finds too few; null marks the last round, after which the loop
        // must stop.
        const char* whenTooFew;
    };
    constexpr size_t Enough = 3;
    constexpr std::array Passes{
        Pass{true, Power::None, true, "第 1 轮检查符合替换条件的棋子少于 3"},
        Pass{true, Power::None, false, "第 2 轮检查符合替换条件的棋子少于 3，移除 同色条件"},
        Pass{false, Power::None, true, "第 3 轮检查符合替换条件的棋子少于 3， 移除 爆炸物不能替换的条件"},
        Pass{false, Power::Bomb, true, nullptr},
    };

    SlotList cells;
    for (const Pass& pass : Passes) {
        // The list is replaced in each round, not extended, so the result comes from a single
        // round and its cells share one set of conditions.
        cells = Replaceable(*this, simple, false, [&](const Chip& chip) {
            // The cheap tests on the chip come first; the level logic is asked about chips that
            // pass them, and `SessionAssistant::logic` must be set by then.
            return (!pass.sameColor || chip.id == chipId) && chip.powerup == pass.powerup &&
                   (!pass.askLogic || SessionAssistant::logic->CanReplaceItem(chip.id));
        });
        // The last round is accepted whatever it found, so the caller may get two cells, one or
        // none.
        if (cells.size() >= Enough || !pass.whenTooFew)
            break;
        engine::Log("{}{}", LogPrefix, pass.whenTooFew);
    }
    return cells;
}

} // namespace Match3Engine
