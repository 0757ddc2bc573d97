#pragma once

#include "match3/refill/chipsets/ChanceChipset.h"

namespace Match3Engine {

/// A strategy that draws extra chips by their chances, and colours by their share of the weights.
class WeightCustomChipset : public ChanceChipset {
public:
    WeightCustomChipset();

    int GetRandomChipId() override;
    int GetRandomSimpleChipId() override;

private:
    void UpdateChances() override;
};

} // namespace Match3Engine
