#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace Match3Engine {

/// Holds a cell's place where the level wants no chip. Nothing removes it until its destroy lock is cleared.
class Empty : public ChipBehaviour {
public:
    static void Describe(TypeBuilder<Empty>& type);

    Ref<Chip> GetChip() const override { return chip; }
    void DestroyChipFunction();

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Chip> chip;
};

} // namespace Match3Engine
