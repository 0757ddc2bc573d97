/*
 * Gathers the cells whose chips a colour special will work on, and locks those chips against
 * matching until `Release`.
 */
#include "match3/specials/chips/ColorTargets.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

void ColorTargets::SortFromTop(std::vector<Ref<Slot>>& slots, Position origin)
{
    // Measures the angle from straight down and puts the largest first: a cell above the origin
    // has half a turn, one beside it a quarter, one below it none.
    std::ranges::stable_sort(slots, std::greater(), [origin](const Ref<Slot>& slot) {
        return engine::AngleBetween(Vec2(0, -1), Vec2(slot->x - origin.x, slot->y - origin.y));
    });
}

ColorTargets::ColorTargets(Position origin, const std::function<bool(const Chip&)>& takes)
{
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips) {
        if (!chip || !chip->GetSlot() || !takes(*chip))
            continue;
        // Keeps the old lock, so that a chip locked for another reason stays locked after
        // `Release`.
        matchChips.emplace_back(chip, std::exchange(chip->_lockMatch, true));
        slots.push_back(chip->GetSlot());
    }
    SortFromTop(slots, origin);
}

void ColorTargets::Release()
{
    // The list is emptied as it is read, so a second call, such as the destructor's, changes
    // nothing.
    for (const auto& [chip, wasLocked] : std::exchange(matchChips, {}))
        if (chip)
            chip->SetLockMatch(wasLocked);
}

} // namespace Match3Engine
