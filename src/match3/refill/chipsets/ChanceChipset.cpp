/*
 * Keeps two lists of chip ids with weights for the strategies derived from it, and draws from them
 * or from a drop list. Adding or removing a chip ends in the virtual `UpdateChances`, which here
 * turns the extra chips' weights into cumulative borders; a draw then compares one random value
 * with those borders. Colours can instead come from the drop list of the player's step, which a
 * `DropListHold` keeps in two static fields while it lives.
 */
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
    // Weights 30 and 10 become the borders 0.4 and 0.1, with the 10 first: a value of 0.05 picks
    // the 10, 0.3 the 30, and 0.7 neither.
    std::ranges::stable_sort(_extraChips, {}, &ChipsetItem::weight);
    float border = 0;
    for (ChipsetItem& item : _extraChips)
        item.chanceBorder = border += static_cast<float>(item.weight) / 100;
}

std::optional<int> ChanceChipset::ItemAt(const std::vector<ChipsetItem>& items, float value)
{
    // The first border that reaches the value wins, so the items must stand in ascending order of
    // their borders.
    const auto found = std::ranges::find_if(items, [&](const ChipsetItem& item) { return value <= item.chanceBorder; });
    return found != items.end() ? std::optional(found->num) : std::nullopt;
}

std::optional<int> ChanceChipset::DrawExtraChip() const
{
    return HasExtraChips() ? ItemAt(_extraChips, RandFuncs::Rnd()) : std::nullopt;
}

namespace {

const std::vector<float>* PresentDropList()
{
    const DodController::DropLists& lists = DodController::Instance()->currentDropLists;
    // The remainder makes the lists repeat once the player has made `DropListCount` steps.
    const auto list = lists.find(SessionAssistant::UserSteps() % DodController::DropListCount);
    return list != lists.end() ? &list->second : nullptr;
}

} // namespace

const std::vector<float>* ChanceChipset::heldDropList = nullptr;
float ChanceChipset::heldTotal = 0;

// The outer hold's values are saved before they are replaced, so holds can nest if they end in
// reverse order.
ChanceChipset::DropListHold::DropListHold() : previous(heldDropList), previousTotal(heldTotal)
{
    // Without a list of the present step every draw goes the long way, and logs why.
    heldDropList = PresentDropList();
    heldTotal = heldDropList ? RandFuncs::Sum(*heldDropList) : 0;
}

ChanceChipset::DropListHold::~DropListHold()
{
    heldDropList = previous;
    heldTotal = previousTotal;
}

int ChanceChipset::DrawFromDropList()
{
    // The sampled index is itself the colour id.
    if (heldDropList)
        return RandFuncs::Sample(*heldDropList, heldTotal);
    if (const std::vector<float>* list = PresentDropList())
        return RandFuncs::Sample(*list);
    engine::Log("Error 异常了");
    return RandFuncs::Sample(DodController::Instance()->currentDropLists.at(0));
}

} // namespace Match3Engine
