/*
 * Draws extra chips by the borders that the base class computes, and colours by borders of its own
 * that rise to about 1. A colour draw that matches no border gives 0.
 */
#include "match3/refill/chipsets/WeightCustomChipset.h"

#include "core/RandFuncs.h"
#include "engine/base/Log.h"

namespace Match3Engine {

WeightCustomChipset::WeightCustomChipset()
{
    engine::Log("20181006 -- WeightCustomChipset() inited");
}

int WeightCustomChipset::GetRandomChipId()
{
    float value = RandFuncs::Rnd();
    engine::Log("roundvalue:: 2019520.07 -- GetRandomChipId() Random value ={}", value);
    if (HasExtraChips()) {
        if (const std::optional<int> extra = ItemAt(_extraChips, value))
            return *extra;
        // The first value lies above all the extra chips' borders, so using it again would favour
        // the colours late in the list.
        value = engine::Random::Value();
    }
    return ItemAt(_chips, value).value_or(0);
}

int WeightCustomChipset::GetRandomSimpleChipId()
{
    return ItemAt(_chips, RandFuncs::Rnd()).value_or(0);
}

void WeightCustomChipset::UpdateChances()
{
    // A weight of 0 or less is replaced in the list itself. Weights 50 and 0 become 50 and 100,
    // with the borders 0.33 and 1.
    constexpr int DefaultWeight = 100;
    int sum = 0;
    for (ChipsetItem& item : _chips)
        sum += item.weight = item.weight > 0 ? item.weight : DefaultWeight;
    float border = 0;
    for (ChipsetItem& item : _chips)
        item.chanceBorder = border += static_cast<float>(item.weight) / static_cast<float>(sum);
    ChanceChipset::UpdateChances();
}

} // namespace Match3Engine
