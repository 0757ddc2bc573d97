#pragma once

#include <algorithm>
#include <vector>

/// Operations on the strategies' lists of records with a chip id `num` and a `weight`.
namespace Match3Engine::ChipsetItems {

template <class List>
auto* Find(List& items, int num)
{
    const auto found = std::ranges::find_if(items, [num](const auto& item) { return item.num == num; });
    return found != items.end() ? &*found : nullptr;
}

/// Appends the item if it is new.
template <class Item>
void SetWeight(std::vector<Item>& items, int num, int weight)
{
    Item* item = Find(items, num);
    (item ? *item : items.emplace_back(Item{.num = num})).weight = weight;
}

template <class Item>
bool Remove(std::vector<Item>& items, int num)
{
    return std::erase_if(items, [num](const Item& item) { return item.num == num; }) > 0;
}

template <class Item>
std::vector<float> Weights(const std::vector<Item>& items)
{
    std::vector<float> weights;
    for (const Item& item : items)
        weights.push_back(static_cast<float>(item.weight));
    return weights;
}

} // namespace Match3Engine::ChipsetItems
