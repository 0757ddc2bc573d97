#include "match3/refill/chipsets/ChanceChipset.h"

#include "core/RandFuncs.h"
#include "match3/refill/DodController.h"
#include "match3/refill/chipsets/ChipsetItems.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {

void ChanceChipset::AddChip(int num, int weight)
{
    ChipsetItems::SetWeight(_chips, num, weight);
    UpdateChances();
}

void ChanceChipset::AddExtraChip(int num, int weight)
{
    ChipsetItems::SetWeight(_extraChips, num, weight);
    UpdateChances();
}

void ChanceChipset::RemoveChip(int num)
{
    if (!ChipsetItems::Remove(_chips, num))
        ChipsetItems::Remove(_extraChips, num);
    UpdateChances();
}

bool ChanceChipset::ContainExtraChip(int num) const
{
    return ChipsetItems::Find(_extraChips, num);
}
bool ChanceChipset::HasChip(int num) const
{
    return ChipsetItems::Find(_chips, num) || ContainExtraChip(num);
}

void ChanceChipset::Clear()
{
    _chips.clear();
    _extraChips.clear();
}

float ChanceChipset::GetSimpleChipWeight(int num) const
{
    const ChipsetItem* item = ChipsetItems::Find(_chips, num);
    return item ? static_cast<float>(item->weight) : 0;
}

void ChanceChipset::UpdateChances()
{
    std::ranges::stable_sort(_extraChips, {}, &ChipsetItem::weight);
    float border = 0;
    for (ChipsetItem& item : _extraChips)
        item.chanceBorder = border += static_cast<float>(item.weight) / 100;
}

std::optional<int> ChanceChipset::ItemAt(const std::vector<ChipsetItem>& items, float value)
{
    const auto found = std::ranges::find_if(items, [&](const ChipsetItem& item) { return value <= item.chanceBorder; });
    return found != items.end() ? std::optional(found->num) : std::nullopt;
}

std::optional<int> ChanceChipset::DrawExtraChip() const
{
    return HasExtraChips() ? ItemAt(_extraChips, RandFuncs::Rnd()) : std::nullopt;
}

int ChanceChipset::DrawFromDropList()
{
    const DodController::DropLists& lists = DodController::Instance()->currentDropLists;
    const auto list = lists.find(SessionAssistant::UserSteps() % DodController::DropListCount);
    if (list != lists.end())
        return RandFuncs::Sample(list->second);
    engine::Log("Error 异常了");
    return RandFuncs::Sample(lists.at(0));
}

} // namespace Match3Engine
