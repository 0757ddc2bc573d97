#pragma once

#include "match3/board/chips/Chip.h"

namespace Match3Engine {

/// Keeps a chip from being swapped while its match is resolved. A chip that survives, because ice or a bubble took the
/// hit, gets its freedom back; a lock that it had before is left to whoever set it.
class MatchLock {
public:
    explicit MatchLock(Ref<Chip> matched) : chip(matched->_lockSwap ? nullptr : matched) { matched->SetLockSwap(true); }
    MatchLock(MatchLock&& other) noexcept : chip(std::exchange(other.chip, nullptr)) {}
    ~MatchLock()
    {
        if (chip && !chip->destroing)
            chip->SetLockSwap(false);
    }

private:
    Ref<Chip> chip;
};

} // namespace Match3Engine
