#pragma once

#include "core/Basics.h"

#include <unordered_map>

namespace Match3Engine {

class Chip;
class FullLockAbility;

/// The locks that keep chips in place while a helper's bomb flies toward them.
class SkillLocks {
public:
    /// No chip is harmless.
    void LockChip(Ref<Chip> chip);
    void UnlockChip(Ref<Chip> chip);

protected:
    /// Forgets the locks put on so far; they stay on their chips.
    void ForgetLocks() { _workChipDef.clear(); }

private:
    std::unordered_map<Ref<Chip>, Ref<FullLockAbility>> _workChipDef;
};

} // namespace Match3Engine
