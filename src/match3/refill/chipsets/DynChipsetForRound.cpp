/*
 * Draws an extra chip by chance and, if none comes up, a colour from the drop list.
 */
#include "match3/refill/chipsets/DynChipsetForRound.h"

#include "engine/base/Log.h"

namespace Match3Engine {

int DynChipsetForRound::GetRandomChipId()
{
    const std::optional<int> extra = DrawExtraChip();
    return extra ? *extra : GetRandomSimpleChipId();
}

void DynChipsetForRound::UpdateChances()
{
    // The base must run first, since it sets the borders that are logged.
    ChanceChipset::UpdateChances();
    for (const ChipsetItem& item : _extraChips)
        engine::Log("dod::20181007 extra chip .chanceBorder = {0}, [ color={1}, weight ={2}]", item.chanceBorder,
                    item.num, item.weight);
}

} // namespace Match3Engine
