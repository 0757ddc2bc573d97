/*
 * Holds the price and unlock level of boosters in a reflected list and answers questions about
 * them by kind or by level. The constructor seeds the list, the lookups by kind go through
 * GetBoosterItem, and each then supplies its own fallback for a kind that is not listed.
 */
#include "player/boosters/BoostersSettings.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(BoostersSettings, engine::Resource);

namespace {

constexpr int UnlistedPrice = 9999;

} // namespace

void BoosterItem::Describe(engine::TypeBuilder<BoosterItem>& builder)
{
    ENGINE_FIELDS(builder, prefabReference, type, minMatch3Level, autoReward, discount, price, priceCurrencyType,
                  descSheetTitle, descTextKey);
}

int BoosterItem::Price(int index) const
{
    // With prices 100 and 80, index 0 gives 100 and index 5 gives 80. An empty list or a negative
    // index makes at() throw.
    return price.at(index < std::ssize(price) ? index : price.size() - 1);
}

void BoosterItem::IncreaseCapacity()
{
    discount.push_back(0);
    price.push_back(0);
}

void BoosterItem::RemoveAt(int index)
{
    // Each list is checked against its own length, so a shorter one stays untouched. RemoveLast on
    // an empty item passes -1, which changes nothing.
    for (std::vector<int>* list : {&discount, &price}) {
        if (index >= 0 && index < std::ssize(*list))
            list->erase(list->begin() + index);
    }
}

void BoostersSettings::Describe(engine::TypeBuilder<BoostersSettings>& type)
{
    ENGINE_FIELDS(type, boosterItems);
}

BoostersSettings::BoostersSettings()
{
    // Every kind gets an item, whose price and discount lists start out empty.
    for (const BoosterType type : engine::EnumValues<BoosterType>())
        boosterItems.push_back({.type = type});
}

const BoosterItem* BoostersSettings::GetBoosterItem(BoosterType type) const
{
    const auto found = std::ranges::find(boosterItems, type, &BoosterItem::type);
    return found != boosterItems.end() ? &*found : nullptr;
}

int BoostersSettings::GetBoosterPrice(BoosterType type) const
{
    const BoosterItem* item = GetBoosterItem(type);
    return item ? item->Price(0) : UnlistedPrice;
}

int BoostersSettings::GetBoosterMinMatch3Level(BoosterType type) const
{
    const BoosterItem* item = GetBoosterItem(type);
    return item ? item->minMatch3Level : 0;
}

SoftCurrencyType BoostersSettings::GetBoosterPriceSoftCurrencyType(BoosterType type) const
{
    const BoosterItem* item = GetBoosterItem(type);
    return item ? item->priceCurrencyType : SoftCurrencyType::Coins;
}

bool BoostersSettings::IsNewBoosterUnlocked(int currentLevel, BoosterType& type) const
{
    const auto found = std::ranges::find_if(
        boosterItems, [&](const BoosterItem& item) { return item.autoReward && item.minMatch3Level == currentLevel; });
    // The output is written even when nothing matches, so only the return value tells whether a
    // kind was unlocked.
    type = found != boosterItems.end() ? found->type : BoosterType::Bomb_Rainbow;
    return found != boosterItems.end();
}
