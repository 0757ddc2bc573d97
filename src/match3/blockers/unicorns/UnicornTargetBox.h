#pragma once

#include "match3/blockers/Block.h"

namespace Match3Engine {

/// The box at the end of the rails, into which a unicorn jumps.
class UnicornTargetBox : public Block {
public:
    void Initialize() override;
    bool ProcessExplodeIn() override { return false; }
    bool ProcessMatchNear(int) override { return false; }
    void TryCrush() override {}
    void PlaySkeletonAnim();
};

} // namespace Match3Engine
