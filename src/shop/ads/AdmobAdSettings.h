#pragma once

#include "engine/assets/Assets.h"

/// The network's application and unit ids for one group of players on one platform.
struct AdmobAdSettingItem {
    static void Describe(engine::TypeBuilder<AdmobAdSettingItem>& type);

    std::string adGroup;
    bool isIOS = false;
    std::string appID;
    std::string banner;
    std::string interstitial;
    std::string rewardBasedVideo;
    std::string nativeBanner;
};

/// Unit ids of an advertisement network, by group and platform. Nothing reads them yet: the source in use needs none.
class AdmobAdSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<AdmobAdSettings>& type);

    const std::string& GetAdGroup(int pos) const { return admobAdSettingsItemList.at(pos).adGroup; }
    bool GetIsIOS(int pos) const { return admobAdSettingsItemList.at(pos).isIOS; }
    const std::string& GetAppID(int pos) const { return admobAdSettingsItemList.at(pos).appID; }
    const std::string& GetBannerID(int pos) const { return admobAdSettingsItemList.at(pos).banner; }
    const std::string& GetInterstitial(int pos) const { return admobAdSettingsItemList.at(pos).interstitial; }
    const std::string& GetRewardBasedVideo(int pos) const { return admobAdSettingsItemList.at(pos).rewardBasedVideo; }
    const std::string& GetNativeBanner(int pos) const { return admobAdSettingsItemList.at(pos).nativeBanner; }

    std::vector<AdmobAdSettingItem> admobAdSettingsItemList;
};
