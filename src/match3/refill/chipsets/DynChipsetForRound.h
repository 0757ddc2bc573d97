#pragma once

#include "match3/refill/chipsets/ChanceChipset.h"

namespace Match3Engine {

/// The strategy that the game plays with: extra chips by their chances, colours from the drop list of the present step.
class DynChipsetForRound : public ChanceChipset {
public:
    int GetRandomChipId() override;
    int GetRandomSimpleChipId() override { return DrawFromDropList(); }

private:
    void UpdateChances() override;
};

} // namespace Match3Engine
