/*
 * Puts a full lock on a chip and remembers which one, so that the same lock can be taken off and
 * destroyed later.
 */
#include "match3/specials/effects/flights/SkillLocks.h"

#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/FullLockAbility.h"

namespace Match3Engine {

void SkillLocks::LockChip(Ref<Chip> chip)
{
    // A chip holds one lock at most from here. Locks aren't counted, so a single unlock frees a
    // chip that was locked twice.
    if (!chip || _workChipDef.contains(chip))
        return;
    const auto lock = ContentAssistant::main->GetItem<FullLockAbility>(Constants::FULL_LOCK_ABILITY);
    chip->AddAbility(lock, true);
    _workChipDef.emplace(chip, lock);
}

void SkillLocks::UnlockChip(Ref<Chip> chip)
{
    // Extracting also forgets the chip, so a second unlock does nothing and the chip can be locked
    // again.
    if (const auto entry = _workChipDef.extract(chip); entry && entry.mapped()) {
        chip->RemoveAbility(entry.mapped());
        engine::Destroy(entry.mapped()->Owner());
    }
}

} // namespace Match3Engine
