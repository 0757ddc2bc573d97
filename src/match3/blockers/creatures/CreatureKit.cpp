/*
 * Moves chips between cells in two stages, first the picture and then the ownership. Glide slides
 * the pictures with swappingAnim set; Exchange or Settle then seats the chips and clears the mark.
 * PushDown skips the slide and exchanges cell by cell. A chip can be destroyed during a slide, so
 * Exchange asks IsStanding before seating it.
 */
#include "match3/blockers/creatures/CreatureKit.h"

#include "engine/scene/Time.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

void ShowAt(Ref<Chip> chip, Vec3 position)
{
    if (!chip)
        return;
    // Or it would try to fall back into its cell.
    chip->swappingAnim = true;
    chip->SetWorldPosition(position);
}

void Seat(Ref<Chip> chip, Ref<Slot> cell)
{
    cell->SetChip(chip);
    chip->Owner()->SetLocalPosition(Vec3(0));
    chip->movementID = SessionAssistant::main->GetMovementID();
    chip->swappingAnim = false;
}

} // namespace

Routine CreatureKit::Progress(float seconds, std::function<void(float)> show)
{
    // With 0 seconds the loop is skipped, so nothing is divided by zero. Progress 1 is not shown:
    // the exact end position comes from seating the chip.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        show(elapsed / seconds);
        co_await NextFrame();
    }
}

Routine CreatureKit::Glide(Ref<Chip> chip, Ref<Chip> other, Ref<Slot> from, Ref<Slot> to, float seconds)
{
    return Progress(seconds, [chip, other, start = from->WorldPosition(), end = to->WorldPosition()](float progress) {
        ShowAt(chip, Lerp(start, end, progress));
        ShowAt(other, Lerp(end, start, progress));
    });
}

void CreatureKit::Settle(Ref<Chip> chip, Ref<Slot> cell)
{
    Exchange(chip, nullptr, nullptr, cell);
}

void CreatureKit::Exchange(Ref<Chip> chip, Ref<Chip> other, Ref<Slot> from, Ref<Slot> to)
{
    const Ref<Chip> displaced = to->GetChip();
    // Asked before the first chip is seated, since that can take the other's cell away and with it
    // its standing.
    const bool otherMoves = IsStanding(other);
    if (IsStanding(chip))
        Seat(chip, to);
    if (otherMoves)
        Seat(other, from);
    // A displaced chip that has just been seated in `from` has a cell again and stays.
    if (displaced && !displaced->parentSlot && !displaced->destroing)
        displaced->HideChip();
}

void CreatureKit::PushDown(Ref<Chip> chip, int steps)
{
    // The cell is looked up anew on each step: from row 5, 3 steps lead to row 2, or to row 4 if
    // row 3 is locked.
    for (int step = 0; step < steps && IsStanding(chip); ++step) {
        const Ref<Slot> below = FieldAssistant::main->GetSlot(chip->X(), chip->Y() - 1);
        if (!below || below->LockSwap() || SessionAssistant::IsSlotLocked(below, true))
            return;
        const Ref<Chip> other = below->GetChip();
        if (other && other->LockSwap())
            return;
        Exchange(chip, other, chip->GetSlot(), below);
    }
}

bool CreatureKit::IsStanding(Ref<Chip> chip)
{
    return chip && !chip->destroing && chip->parentSlot;
}

bool CreatureKit::IsUnsettled(const Chip& chip)
{
    // A falling chip that has its cell is both standing and unsettled.
    return chip.move || !chip.parentSlot || chip.destroing;
}

} // namespace Match3Engine
