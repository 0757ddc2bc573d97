#include "gametool/soak/BoardFaults.h"

#include "match3/blockers/creatures/Lizard.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

namespace gametool {
namespace {

using namespace Match3Engine;

bool PassesChips(Ref<Slot> slot)
{
    return slot && slot->gravity && !slot->LockGravity() && !slot->GetBlock() && !slot->GetLock();
}

/// A generator works in the empty cell, or a loose chip rests right above it. A chip under a ghost stays put, as the
/// refill's own fall does, until the ghost walks on.
bool IsFillable(Ref<Slot> slot)
{
    if (!PassesChips(slot) || slot->passable || slot->GetWater() || slot->GetObstacle() || slot->PortalEntry())
        return false;
    const Ref<Slot> above = slot->GetNearSlot(Side::Top);
    return FieldAssistant::main->field->GetGSlot(slot->x, slot->y) ||
           (PassesChips(above) && !above->GetPortal() && above->GetChip() &&
            above->GetChip()->MoveableBySmulationMove());
}

const char* FaultOf(Ref<Slot> slot)
{
    const Ref<Chip> chip = slot->GetChip();
    if ((slot->locked && !slot->GetBlock()) || slot->waitChip || slot->IsFocusedByUFO())
        return "is still reserved";
    // The refill leaves a board as it was designed until the first move.
    if (!chip)
        return SessionAssistant::logic->IsFirstMoveMaked() && IsFillable(slot) ? "is empty, but could be filled"
                                                                               : nullptr;
    return chip->GetSlot() != slot ? "holds a chip that belongs elsewhere" : nullptr;
}

const char* FaultOf(Ref<Chip> chip)
{
    if (chip->destroing)
        return nullptr;
    if (!chip->parentSlot || chip->parentSlot->chip != chip)
        return "is in no cell";
    if (!chip->IsAtHolder())
        return "is off its position";
    if (chip->swappingAnim || chip->collapseToPowerup || chip->matching)
        return "is still marked as busy";
    return nullptr;
}

/// A lizard takes its time to escape, while the player goes on.
bool IsStuck(Ref<Chip> chip)
{
    const Ref<Lizard> lizard = chip->GetComponent<Lizard>();
    return chip->destroing && (!lizard || lizard->isDestroying);
}

} // namespace

std::vector<std::string> BoardFaults()
{
    std::vector<std::string> faults;
    for (const Ref<Slot>& slot : FieldAssistant::main->allSlots) {
        const Ref<Chip> chip = slot->GetChip();
        if (const char* fault = chip && IsStuck(chip) ? "holds a chip that never finished going" : FaultOf(slot))
            faults.push_back(fmt::format("cell {},{} {}", slot->x, slot->y, fault));
    }
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips)
        if (const char* fault = chip && chip->Owner()->IsActive() ? FaultOf(chip) : nullptr) {
            const Ref<Slot> slot = chip->GetSlot();
            faults.push_back(
                fmt::format("{}{} {}", chip->Name(), slot ? fmt::format(" in {},{}", slot->x, slot->y) : "", fault));
        }
    if (const auto matches = SessionAssistant::main->FindSolutions(); !matches.empty())
        faults.push_back(fmt::format("a match stands at {},{}", matches.front().x, matches.front().y));
    return faults;
}

} // namespace gametool
