/*
 * Draws by weight from the colours and extra chips together, or from the colours alone, without
 * chance borders.
 */
#include "match3/refill/chipsets/WeightChipset.h"

#include "core/RandFuncs.h"
#include "match3/refill/chipsets/ChipsetItems.h"

namespace Match3Engine {

int WeightChipset::GetRandomChipId()
{
    std::vector<ChipsetItem> all = _chips;
    // The sampled index counts through the colours first: with 4 colours, index 5 is the second
    // extra chip.
    all.insert(all.end(), _extraChips.begin(), _extraChips.end());
    return all.at(RandFuncs::Sample(ChipsetItems::Weights(all))).num;
}

int WeightChipset::GetRandomSimpleChipId()
{
    return _chips.at(RandFuncs::Sample(ChipsetItems::Weights(_chips))).num;
}

} // namespace Match3Engine
