/*
 * Describes the advertisement rules to the engine's reflection and answers lookups in them. Row
 * takes a placement's number as the position in one list. The dynamic cooldown instead searches a
 * second list by placement, then by today's watch count.
 */
#include "shop/ads/AdvertisementSettings.h"

#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(AdvertisementSettings, Resource);

void AdvertisementSettingsItem::Describe(TypeBuilder<AdvertisementSettingsItem>& type)
{
    ENGINE_FIELDS(type, playtype, type, time, daysFromRegistraton, watchLimitsEachDay, levelUnlock, iAPUserCanWatch);
}

void CoolTimeByWatchAdsTimes::Describe(TypeBuilder<CoolTimeByWatchAdsTimes>& type)
{
    ENGINE_FIELDS(type, todayWatchTimesMin, todayWatchTimesMax, coolTime);
}

void DynamicSetCoolTimeItem::Describe(TypeBuilder<DynamicSetCoolTimeItem>& type)
{
    ENGINE_FIELDS(type, playtype, itemShowRule);
}

void AdvertisementSettings::Describe(TypeBuilder<AdvertisementSettings>& type)
{
    ENGINE_FIELDS(type, advertisementSettings, dynamicCoolTimeAdItemList);
}

const AdvertisementSettingsItem& AdvertisementSettings::Row(PlayType type) const
{
    // A placement without a row allows no watch: its limit and everything else are 0.
    static const AdvertisementSettingsItem missing{};
    const auto position = static_cast<size_t>(type);
    // A negative value would have become a huge position in the cast, so this one test covers both
    // ends.
    if (position >= advertisementSettings.size()) {
        LogWarning("AdvertisementSettings has no row for {}", EnumName(type));
        return missing;
    }
    return advertisementSettings[position];
}

int AdvertisementSettings::GetDynamicAdCooldownTime(PlayType type, int todayWatchAdsTimes) const
{
    const auto item = std::ranges::find(dynamicCoolTimeAdItemList, type, &DynamicSetCoolTimeItem::playtype);
    if (item == dynamicCoolTimeAdItemList.end())
        return 0;
    // Rules are tried in list order and the upper bound is excluded: with ranges 0 to 3 and 3 to
    // 6, a count of 3 skips the first and takes the second.
    for (const CoolTimeByWatchAdsTimes& rule : item->itemShowRule)
        if (rule.todayWatchTimesMin <= todayWatchAdsTimes && todayWatchAdsTimes < rule.todayWatchTimesMax)
            return rule.coolTime;
    return 0;
}
