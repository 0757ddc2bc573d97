/*
 * Registers the settings resource with reflection and names the fields it sees, so a field added
 * to either type must be listed here too.
 */
#include "shop/ads/AdmobAdSettings.h"

#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(AdmobAdSettings, Resource);

void AdmobAdSettingItem::Describe(TypeBuilder<AdmobAdSettingItem>& type)
{
    ENGINE_FIELDS(type, adGroup, isIOS, appID, banner, interstitial, rewardBasedVideo, nativeBanner);
}

void AdmobAdSettings::Describe(TypeBuilder<AdmobAdSettings>& type)
{
    ENGINE_FIELDS(type, admobAdSettingsItemList);
}
