#pragma once

#include "match3/board/chips/Chip.h"

namespace Match3Engine {

/// A chip that withstands explosions, and is collected when it comes to rest on a collector.
class CollectibleChip : public Chip {
public:
    bool DoExplode() override { return true; }
    void Update() override;

protected:
    virtual void DoCollect() = 0;

    bool _collecting = false;
};

} // namespace Match3Engine
