#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "player/rewards/RewardType.h"
#include "shop/ads/PlayType.h"

/// The network behind the advertisements.
ENGINE_ENUM(AdvertisementSource, TesselAds, IronSource, Admob);

/// The rules of one placement. Rows are found by position: the row at a placement's value describes it.
struct AdvertisementSettingsItem {
    static void Describe(engine::TypeBuilder<AdvertisementSettingsItem>& type);

    PlayType playtype{};
    /// Read by nothing; says what the placement pays.
    RewardType type = RewardType::None;
    /// Seconds between two watches, and the last-watch time of a placement never watched.
    int time = 0;
    int daysFromRegistraton = 0;
    int watchLimitsEachDay = 0;
    /// The highest reached level must be at least this.
    int levelUnlock = 0;
    /// Whether a player who has paid may see it.
    bool iAPUserCanWatch = false;
};

/// A cooldown for the watches of today from `todayWatchTimesMin` up to, not including, `todayWatchTimesMax`.
struct CoolTimeByWatchAdsTimes {
    static void Describe(engine::TypeBuilder<CoolTimeByWatchAdsTimes>& type);

    int todayWatchTimesMin = 0;
    int todayWatchTimesMax = 0;
    int coolTime = 0;
};

struct DynamicSetCoolTimeItem {
    static void Describe(engine::TypeBuilder<DynamicSetCoolTimeItem>& type);

    PlayType playtype{};
    std::vector<CoolTimeByWatchAdsTimes> itemShowRule;
};

/// When, how often and for whom each placement offers an advertisement.
class AdvertisementSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<AdvertisementSettings>& type);

    AdvertisementSource Source() const { return AdvertisementSource::IronSource; }

    /// The row of the placement; a default row past the end of the list, so a short list offers nothing.
    const AdvertisementSettingsItem& Row(PlayType type) const;
    int GetCooldownTime(PlayType type) const { return Row(type).time; }
    int GetDays(PlayType type) const { return Row(type).daysFromRegistraton; }
    int GetDailyWatchLimits(PlayType playType) const { return Row(playType).watchLimitsEachDay; }
    int GetLevelUnlock(PlayType type) const { return Row(type).levelUnlock; }
    bool GetiAPUserCanWatch(PlayType type) const { return Row(type).iAPUserCanWatch; }
    /// The cooldown of the first matching rule of the placement's first item; 0 when none matches.
    int GetDynamicAdCooldownTime(PlayType type, int todayWatchAdsTimes) const;

    std::vector<AdvertisementSettingsItem> advertisementSettings;
    std::vector<DynamicSetCoolTimeItem> dynamicCoolTimeAdItemList;
};
