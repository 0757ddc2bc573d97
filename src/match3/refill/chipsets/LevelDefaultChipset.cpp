/*
 * Stores colours and extra chips with their weights in one shared component and hands them out as
 * `DodController` list items. The static methods go through `Instance()`, which creates the
 * component if there is none, so even a read can make one. The other methods work on the object
 * that they are called on.
 */
#include "match3/refill/chipsets/LevelDefaultChipset.h"

#include "match3/refill/chipsets/ChipsetItems.h"

namespace Match3Engine {
namespace {

std::vector<DodController::ChipsetListItem> AsListItems(const std::vector<LevelDefaultChipset::ChipsetItem>& items)
{
    std::vector<DodController::ChipsetListItem> list;
    for (const auto& [num, weight] : items)
        list.push_back({num, weight});
    return list;
}

} // namespace

Ref<LevelDefaultChipset> LevelDefaultChipset::Instance()
{
    if (!instance) {
        engine::Log("20181006 -- LevelDefaultChipset() inited");
        instance = CreateManager<LevelDefaultChipset>();
    }
    return instance;
}

void LevelDefaultChipset::AddChip(int num, int weight)
{
    engine::Log("dod== AddChip  colorid ={0}, weight ={1}", num, weight);
    ChipsetItems::SetWeight(Instance()->_chips, num, weight);
}

void LevelDefaultChipset::AddExtraChip(int num, int weight)
{
    ChipsetItems::SetWeight(Instance()->_extraChips, num, weight);
}

void LevelDefaultChipset::Clear()
{
    Instance()->_chips.clear();
    Instance()->_extraChips.clear();
    // The static reference is emptied before the destruction, so the next `Instance()` call makes
    // a new, empty register instead of returning this one. The component's whole owner is
    // destroyed.
    engine::Destroy(std::exchange(instance, nullptr)->Owner());
}

std::vector<DodController::ChipsetListItem> LevelDefaultChipset::GetChipsets()
{
    for (const auto& [num, weight] : Instance()->_chips)
        engine::Log("dod:: public List<DodAssistant.ChipsetListItem> GetChipsets() num={0},{1}", num, weight);
    return AsListItems(Instance()->_chips);
}

void LevelDefaultChipset::RemoveChip(int num)
{
    // An id that is in both lists loses only its entry among the colours.
    if (!ChipsetItems::Remove(_chips, num))
        ChipsetItems::Remove(_extraChips, num);
}

bool LevelDefaultChipset::HasChip(int num) const
{
    return ChipsetItems::Find(_chips, num) || ChipsetItems::Find(_extraChips, num);
}
std::vector<DodController::ChipsetListItem> LevelDefaultChipset::GetExtraChipsets() const
{
    return AsListItems(_extraChips);
}

} // namespace Match3Engine
