// The fall of the board, played on the virtual copy.

#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/DodController.h"

namespace Match3Engine {
namespace {

// Bound on the repeated sweeps. SimulateFall reports failure once its counter gets here, and the
// first sweep is not counted.
constexpr int MaxSweeps = 256;

Ref<Slot> SlotAt(Position at)
{
    return FieldAssistant::main->GetSlot(at.x, at.y);
}
int StepOf(Side side)
{
    return side == Side::Left ? -1 : 1;
}
bool DiagonalIsBlocked(const Slot& slot, Side side)
{
    return side == Side::Left ? slot.TopLeftIsBlocked() : slot.TopRightIsBlocked();
}

} // namespace

bool DodController::SimulateFall()
{
    UpdateVirtualChipsInCopyField();
    simulateTCount = 0;
    // The counters set the height at which new chips queue, so without the reset the chips of this
    // pass would start above those of the last one.
    ResetGenerator();
    virtualSteps = 0;
    bool quiet = MultiPullingChipsLoop();
    // A diagonal pull that only waits reports progress too, and would do so for ever if nothing else moves.
    while (!quiet && virtualSteps > 0 && simulateTCount < MaxSweeps) {
        ++simulateTCount;
        virtualSteps = 0;
        quiet = MultiPullingChipsLoop();
    }
    return simulateTCount < MaxSweeps;
}

void DodController::ResetGenerator()
{
    for (const Ref<SlotGenerator>& generator : FieldAssistant::main->allSlotGenerators)
        generator->ChipToBeBorn = 0;
}

// One sweep from the bottom row up. A cell that a chip has just left is visited later in the same
// sweep, so with a hole at y = 0 and chips at 1 and 2, both chips come down at once. Returns true
// when no cell was filled and none is waiting.
bool DodController::MultiPullingChipsLoop()
{
    int pulls = 0;
    for (int y = 0; y < row(); ++y)
        for (int x = 0; x < column(); ++x)
            if (slotExistMap(x, y) && !GetVirtualChipInCopyField(x, y))
                pulls += FillCell({x, y});
    return pulls == 0;
}

// Tries the sources in a fixed order: a generator in the cell itself, the portal, the column
// above, and last the diagonals. True means that a chip came or that the cell waits for one, so
// the sweep does not count as quiet.
bool DodController::FillCell(Position position)
{
    if (TryGenerateChip({position}, position))
        return true;
    const Ref<Slot> slot = SlotAt(position);
    if (!slot || emptyChipSlotMap(position))
        return false;

    bool supplyIsStuck = false;
    if ((slot->SlotIsPortalOut() && TryGetChipFromPortalInSlot(position)) ||
        TryGetChipFromTopSlot(position, supplyIsStuck))
        return true;
    // Diagonal supply is allowed only when the column above is cut off or its next chip is stuck.
    // Otherwise the cell stays empty for this sweep, as a chip may still come straight down.
    const bool topIsCut = slot->TopIsBlocked() || (slot->topSlot && slot->topSlot->IsSlotTop3SlotsBlocked());
    if (!topIsCut && !supplyIsStuck)
        return false;
    // Left goes first, and the first side with a supply settles the result: the right is not tried
    // even if the pull from the left fails.
    for (const Side side : {Side::Left, Side::Right})
        if (HasDiagonalSupply(*slot, side))
            return PullingChipsFromSideColumnTop(position, side);
    return false;
}

bool DodController::HasDiagonalSupply(const Slot& slot, Side side)
{
    const int x = slot.x + StepOf(side);
    const VirtualChip* source = x >= 0 && x < column() ? GetVirtualChipInCopyField(x, slot.y + 1) : nullptr;
    return source && !DiagonalIsBlocked(slot, side) && source->IsMoveable() && IsBottomSlotIsStable({x, slot.y});
}

// `reversedPath` begins with the target and ends with the cell nearest the source, so it is walked
// backwards and the chip ends at its front. The index is keyed by end position, hence the chip is
// taken out before it moves and put back afterwards. The step count is what lets SimulateFall go
// on.
void DodController::Pull(VirtualChip& chip, const std::vector<Position>& reversedPath)
{
    UnindexEnd(chip);
    for (const Position cell : std::views::reverse(reversedPath))
        chip.Move(cell.x, cell.y);
    IndexEnd(chip);
    ++virtualSteps;
}

bool DodController::TryGenerateChip(const std::vector<Position>& reversedpaths, Position genPos)
{
    const Ref<SlotGenerator> generator = FieldAssistant::main->GetSlotGenerator(genPos.x, genPos.y);
    if (!generator)
        return false;
    // Raised before the chip is made, so the first chip starts one cell above the entry and the
    // next one two.
    ++generator->ChipToBeBorn;
    GetNewVirtualChip(reversedpaths, *generator);
    return true;
}

VirtualChip* DodController::GetNewVirtualChip(const std::vector<Position>& reversePaths, const SlotGenerator& generator)
{
    if (reversePaths.empty())
        return nullptr;
    // The chips of one generator queue up above it.
    const Position entry = reversePaths.back();
    // Appending to a deque leaves references to its other elements valid, which matters because
    // virtualChipEnds keeps pointers to chips.
    VirtualChip& chip =
        VirtualChipsInCopyField.at(entry.x).emplace_back(entry.x, entry.y + generator.ChipToBeBorn, nullptr, nullptr);
    chip.birthPoint = {generator.slot->x, generator.slot->y};
    chip.onboard = false;
    // Brings the chip down to just above the entry; Pull makes the last steps. With the entry at
    // (3,8) and ChipToBeBorn at 2, it starts at (3,10), moves to (3,9) here and then enters (3,8).
    for (int y = chip.pathStartPosition.y - 1; y > entry.y; --y)
        chip.Move(entry.x, y);
    // Pull begins by taking the chip out of the index, so it has to be entered first.
    IndexEnd(chip);
    Pull(chip, reversePaths);
    return &chip;
}

// Climbs from the hole through portals and passable cells until it meets a cell that is not
// passable, which alone decides. For a hole at (2,3), passable cells at (2,4) and (2,5) and a chip
// at (2,6), `crossed` holds the first three, and Pull leads the chip through them in reverse.
bool DodController::TryGetChipFromTopSlot(Position position, bool& needGotoFlag)
{
    needGotoFlag = false;
    std::vector<Position> crossed{position};
    Ref<Slot> slot = SlotAt(position);
    // A walk longer than the board has run into a ring of portals.
    while (slot && std::ssize(crossed) <= column() * row()) {
        const Ref<Slot> entry = slot->PortalEntry();
        const Position next = entry ? Position{entry->x, entry->y} : Position{slot->x, slot->y + 1};
        if (next.y >= row())
            return false;
        if (passableSlotMap(next)) {
            crossed.push_back(next);
            slot = SlotAt(next);
            continue;
        }
        const Slot& gate = entry ? *entry : *slot;
        VirtualChip* source = slotExistMap(next) && !gate.TopIsBlocked() && !gate.IsSlotTop3SlotsBlocked()
                                  ? GetVirtualChipInCopyField(next.x, next.y)
                                  : nullptr;
        if (!source)
            return false;
        if (!source->IsMoveable()) {
            // Set only for a real chip that cannot move and is not on its way; FillCell then looks
            // to the diagonals. A newly generated chip has no real chip yet and leaves the flag
            // false.
            needGotoFlag = source->chip && !source->chip->pathing;
            return false;
        }
        Pull(*source, crossed);
        // The source's cell is now empty but can be supplied again. Were it still marked, FillCell
        // would skip it.
        SetEmptyChipMapFilled(next.x, next.y);
        return true;
    }
    return false;
}

bool DodController::TryGetChipFromPortalInSlot(Position position)
{
    const Ref<Slot> entry = SlotAt(position)->PortalEntry();
    VirtualChip* source = entry ? GetVirtualChipInCopyField(entry->x, entry->y) : nullptr;
    if (!source || !source->IsMoveable())
        return false;
    Pull(*source, {position});
    SetEmptyChipMapFilled(position.x, position.y);
    return true;
}

// Walks down from the hole through the empty cells beneath and tries the diagonal into each, until
// a chip comes, a cell has to wait, or the run of empty cells ends.
bool DodController::PullingChipsFromSideColumnTop(Position position, Side side)
{
    if (SlotAt(position)->SlotIsPortalOut())
        --position.y;
    for (; slotExistMap.Get(position.x, position.y) && !GetVirtualChipInCopyField(position.x, position.y);
         --position.y) {
        const Ref<Slot> slot = SlotAt(position);
        if (!slot || !(side == Side::Left ? slot->topLeftSlot : slot->topRightSlot))
            return false;
        if (side == Side::Left ? TryGetChipFromTopLeft(position) : TryGetChipFromTopRightSlot(position))
            return true;
    }
    return false;
}

bool DodController::TryGetChipFromDiagonal(Position position, Side side)
{
    if (GetVirtualChipInCopyField(position.x, position.y)) {
        engine::Log("shoud not goes heere");
        return false;
    }
    if (!slotExistMap.Contains(position.x + StepOf(side), position.y + 1))
        return false;
    const Ref<Slot> target = SlotAt(position);
    // For a portal exit the diagonal is taken from the portal's entry, since that is where the
    // chip would come in.
    const Slot& slot = target->SlotIsPortalOut() ? *target->PortalEntry() : *target;
    const Position from{slot.x + StepOf(side), slot.y + 1};
    if (!slotExistMap.Get(from.x, from.y))
        return false;
    // The source's own column has first call on it: wait for another sweep.
    if (!IsBottomSlotIsStable({from.x, slot.y}))
        return true;
    VirtualChip* source = DiagonalIsBlocked(slot, side) ? nullptr : GetVirtualChipInCopyField(from.x, from.y);
    if (!source || !source->IsMoveable())
        return false;
    Pull(*source, {position});
    SetEmptyChipMapFilled(slot.x, slot.y);
    return true;
}

// Tells whether the column from `position` down has come to rest. A movable chip proves nothing by
// itself, as a hole further down would still let it sink: with chips at y = 2 and 1 and a hole at
// 0 the answer is false. A missing cell, a blocked bottom, a fixed chip or the bottom row ends the
// search with true.
bool DodController::IsBottomSlotIsStable(Position position)
{
    for (; position.y >= 0; --position.y) {
        if (passableSlotMap(position))
            continue;
        const Ref<Slot> slot = slotExistMap(position) ? SlotAt(position) : nullptr;
        if (!slot || slot->BottomIsBlocked())
            return true;
        const VirtualChip* chip = GetVirtualChipInCopyField(position.x, position.y);
        if (!chip)
            return false;
        if (position.y == 0 || !chip->IsMoveable())
            return true;
    }
    return false;
}

} // namespace Match3Engine
