/*
 * Draws chips by weights that follow the counts on the board. `OnCreate` and `OnDestroy` keep the
 * colours' counts and total through `Count`, `UpdatePattern` derives the share that each colour
 * should have, and `GetRandomSimpleChipId` combines both into the weights of the next draw. Extras
 * keep their first weight and take no part in the shares.
 */
#include "match3/refill/chipsets/CountWeightChipset.h"

#include "core/RandFuncs.h"
#include "engine/base/Log.h"
#include "match3/refill/chipsets/ChipsetItems.h"

namespace Match3Engine {

// A new item takes the weight as both its present and its pattern weight. Its share starts at 0,
// and for colours `UpdatePattern` then fills it in.
void CountWeightChipset::Register(std::vector<ChipsetItem>& items, int num, int weight, const char* listName)
{
    if (ChipsetItems::Find(items, num))
        engine::LogError("Item {0} try change weight in CountWeightChipset({1}).", num, listName);
    else
        items.push_back({num, 0, static_cast<float>(weight), static_cast<float>(weight), 0});
}

void CountWeightChipset::AddChip(int num, int weight)
{
    Register(_chips, num, weight, "Chips");
    UpdatePattern();
}

void CountWeightChipset::AddExtraChip(int num, int weight)
{
    Register(_extras, num, weight, "Extras");
}
bool CountWeightChipset::ContainExtraChip(int num) const
{
    return ChipsetItems::Find(_extras, num);
}
bool CountWeightChipset::HasChip(int num) const
{
    return ChipsetItems::Find(_chips, num) || ContainExtraChip(num);
}

void CountWeightChipset::RemoveChip(int num)
{
    if (ChipsetItems::Remove(_chips, num))
        UpdatePattern();
    else
        ChipsetItems::Remove(_extras, num);
}

void CountWeightChipset::Clear()
{
    _chips.clear();
    _extras.clear();
    _chipsCount = 0;
}

int CountWeightChipset::GetRandomChipId()
{
    // The sizes of the lists, not their weights, decide between them: with 4 colours and 2 extras,
    // a number up to 4 means a colour and a higher one an extra.
    const int drawn = RandFuncs::RndRange(static_cast<int>(_chips.size() + _extras.size()) + 1);
    return drawn <= std::ssize(_chips) ? GetRandomSimpleChipId()
                                       : _extras.at(RandFuncs::Sample(ChipsetItems::Weights(_extras))).num;
}

int CountWeightChipset::GetRandomSimpleChipId()
{
    const int color = _chips.at(RandFuncs::Sample(ChipsetItems::Weights(_chips))).num;
    // The colour is already drawn, so new weights affect only the next draw. With a pattern sum of
    // 100 and a due share of 0.25, a colour that fills 0.25 of the board gets 100 * (0.5 - 0.25) =
    // 25, its pattern weight; one that fills 0.4 gets 10. An empty board would mean a division by
    // zero, so the weights then stay.
    if (_chipsCount >= 1)
        for (ChipsetItem& item : _chips)
            item.weight = PatternSum() * (2 * item.patternDistribution -
                                          static_cast<float>(item.count) / static_cast<float>(_chipsCount));
    return color;
}

float CountWeightChipset::GetSimpleChipWeight(int num) const
{
    const ChipsetItem* item = ChipsetItems::Find(_chips, num);
    return item ? item->weight : 0;
}

void CountWeightChipset::Count(int num, int change)
{
    // Only colours enter the total by which the shares are divided; an id in neither list is
    // ignored.
    if (ChipsetItem* color = ChipsetItems::Find(_chips, num)) {
        color->count += change;
        _chipsCount += change;
    } else if (ChipsetItem* extra = ChipsetItems::Find(_extras, num)) {
        extra->count += change;
    }
}

float CountWeightChipset::PatternSum() const
{
    float sum = 0;
    for (const ChipsetItem& item : _chips)
        sum += item.patternWeight;
    return sum;
}

void CountWeightChipset::UpdatePattern()
{
    for (ChipsetItem& item : _chips)
        item.patternDistribution = item.patternWeight / PatternSum();
}

} // namespace Match3Engine
