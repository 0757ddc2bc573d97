// The daily videos' popup: a fresh day, a day half watched and waiting for its next video, and a day done.

#include "core/DateTimeUtils.h"
#include "engine/data/KeyValueStore.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"
#include "platform/DesktopAdvertising.h"
#include "player/ProgressData.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/UIDailyRewardsWithWatchingAdsPopup.h"

namespace gametool {
namespace {

using namespace engine;

constexpr PlayType Videos = PlayType::OnMapSceneRandomRewards;

/// A player at level 10 who has watched `watched` videos today, the last one `ago` seconds ago.
void WatchedToday(int watched, int ago, bool boxOpened)
{
    platform::Advertising::Use<platform::DesktopAdvertising>();
    StageTownScreen();
    GameController::GetProgress().Match3Level = GameController::GetProgress().MaxMatch3Level = 10;
    const auto ads = AdvertisementManager::CreateInstance(true);
    Wait(0.1);
    const int today =
        DateTimeUtils::GetCurrentLocalTime() / DateTimeUtils::SECONDS_IN_DAY * DateTimeUtils::SECONDS_IN_DAY;
    KeyValueStore::SetInt(AdvertisementManager::DateKey, today);
    KeyValueStore::SetInt(AdvertisementManager::CountKeyPrefix + EnumName(Videos), watched);
    KeyValueStore::SetInt(AdvertisementManager::GiftBoxOpenedKey, boxOpened ? 1 : 0);
    ads->LastTVWatchedDate = today;
    ads->TryResetWatchLimits();
    for (auto& record : ads->advertisements)
        if (record.playType == Videos)
            record.time = watched > 0 ? DateTimeUtils::GetCurrentTime() - ago : 0;
}

GalleryEntry DaySample(const std::string& variant, int watched, int ago, bool boxOpened)
{
    return WindowSample<UIDailyRewardsWithWatchingAdsPopup>(
        "DailyRewardsWithWatchingAds" + variant,
        [=](UIDailyRewardsWithWatchingAdsPopup& popup) {
            WatchedToday(watched, ago, boxOpened);
            popup.OpenWindow();
        },
        2.5);
}

const Registered<GalleryEntry> entries{
    DaySample("", 0, 0, false),
    DaySample("-three", 3, 100, false),
    DaySample("-done", 5, 100, true),
};

} // namespace
} // namespace gametool
