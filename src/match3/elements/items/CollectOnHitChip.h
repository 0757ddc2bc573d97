#pragma once

#include "match3/board/chips/Chip.h"

namespace Match3Engine {

/// A goal item that leaves with one hit: for its goal or, when none wants it, in pieces.
class CollectOnHitChip : public Chip {
public:
    /// False from the second time on.
    bool Collect();

    bool DoExplode() override { return Collect(); }

protected:
    virtual void PlayCollected() {}
    virtual void PlayCrushed() {}

private:
    Routine CollectRoutine();

    bool _collected = false;
};

} // namespace Match3Engine
