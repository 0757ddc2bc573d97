/*
 * Draws random cells that meet a condition, for replacing chips or for breaking. The public list
 * and single queries hand a copy of the board's cells to DrawCells, with ReplaceTest deciding
 * where chips are to be replaced. GetRandomSlot uses a different scheme: it leaves its candidates
 * in place and marks the ones already tried.
 */
#include "match3/level/builder/Placing.h"

#include "core/RandFuncs.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {
namespace {

using SlotList = FieldAssistant::SlotList;
using SlotCondition = FieldAssistant::SlotCondition;

/// Examines the cells in random order, with one draw for each, until `limit` have been accepted.
SlotList DrawCells(SlotList remaining, const SlotCondition& accepts, size_t limit = SIZE_MAX)
{
    // Without a limit, the result is every accepted cell in random order. An empty condition
    // accepts all.
    SlotList accepted;
    while (!remaining.empty() && accepted.size() < limit) {
        // The upper bound of RndRange has to be exclusive here, or the draw could point past the
        // last cell.
        const auto drawn = remaining.begin() + RandFuncs::RndRange(0, static_cast<int>(remaining.size()));
        if (!accepts || accepts(*drawn))
            accepted.push_back(*drawn);
        // Erasing makes `drawn` invalid, so the cell is stored first. `remaining` is a copy, and
        // the board's own list stays whole.
        remaining.erase(drawn);
    }
    return accepted;
}

// Holds references to the caller's conditions, so it must not be kept beyond the call that made
// it.
struct ReplaceTest {
    bool operator()(Ref<Slot> slot) const
    {
        // The order matters: the caller's condition sees cells that passed the replace test, and
        // conditions such as those in FocusQueries use the chip without checking it.
        return IsReplaceable(slot) && (!slotCondition || slotCondition(slot)) && (!swapPotencial || HasPartner(*slot));
    }

    bool IsReplaceable(Ref<Slot> slot) const
    {
        return SessionAssistant::CanReplaceChip(slot, simple, withoutTransporters);
    }

    bool HasPartner(const Slot& slot) const
    {
        // One suitable neighbour is enough. A given `swapCondition` takes the place of the replace
        // test for neighbours; it is not added to it.
        return std::ranges::any_of(
            std::array{slot.leftSlot, slot.rightSlot, slot.topSlot, slot.bottomSlot},
            [this](Ref<Slot> near) { return near && (swapCondition ? swapCondition(near) : IsReplaceable(near)); });
    }

    bool simple;
    const SlotCondition& slotCondition;
    bool withoutTransporters;
    bool swapPotencial;
    const SlotCondition& swapCondition;
};

} // namespace

Ref<Slot> FieldAssistant::GetRandomSlotToReplaceChip(bool simple, const SlotCondition& slotCondition,
                                                     bool withoutTransporters, bool swapPotencial,
                                                     const SlotCondition& swapCondition) const
{
    const SlotList found =
        DrawCells(allSlots, ReplaceTest{simple, slotCondition, withoutTransporters, swapPotencial, swapCondition}, 1);
    return found.empty() ? nullptr : found.front();
}

SlotList FieldAssistant::GetRandomSlotListToReplaceChip(bool simple, const SlotCondition& slotCondition,
                                                        bool withoutTransporters, bool swapPotencial,
                                                        const SlotCondition& swapCondition) const
{
    const ReplaceTest test{simple, slotCondition, withoutTransporters, swapPotencial, swapCondition};
    // The list leaves out cells that a UFO has in focus. The single-cell query above does not make
    // this check.
    return DrawCells(allSlots, [&](Ref<Slot> slot) { return !slot->IsFocusedByUFO() && test(slot); });
}

// No replace test here: the condition also gets cells without a chip and must allow for them.
SlotList FieldAssistant::GetRamdomSlotListToBreak(bool, const SlotCondition& slotCondition) const
{
    return DrawCells(allSlots, slotCondition);
}

// Draws until a candidate passes or all have been tried. A repeated index costs a draw but no
// second test, and `left` falls once for each failed candidate, so the loop ends when none fits.
// Unlike in DrawCells, `condition` must be set.
Ref<Slot> FieldAssistant::GetRandomSlot(const SlotCondition& filter, const SlotCondition& condition) const
{
    const SlotList candidates = GetSlots(filter);
    std::vector<bool> tried(candidates.size());
    for (size_t left = candidates.size(); left > 0;) {
        const int index = RandFuncs::RndRange(0, static_cast<int>(candidates.size()));
        if (tried[index])
            continue;
        if (condition(candidates[index]))
            return candidates[index];
        tried[index] = true;
        --left;
    }
    return nullptr;
}

} // namespace Match3Engine
