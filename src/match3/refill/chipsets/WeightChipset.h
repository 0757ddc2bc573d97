#pragma once

#include "match3/refill/chipsets/ChanceChipset.h"

namespace Match3Engine {

/// A strategy in which colours and extra chips compete by their plain weights.
class WeightChipset : public ChanceChipset {
public:
    int GetRandomChipId() override;
    int GetRandomSimpleChipId() override;

private:
    void UpdateChances() override {}
};

} // namespace Match3Engine
