/*
 * Gallery samples of the popups that offer advertisements, and of the desktop network's video at
 * two moments. The popups are filled and opened directly, while the video goes through the
 * advertisement manager, so its steps must run in order: network, stage, manager, show.
 */
#include "gametool/gallery/WindowSamples.h"
#include "platform/DesktopAdvertising.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/UIAdvertisementPopup.h"
#include "shop/ads/UIAskAdsPopup.h"
#include "shop/ads/UIWatchAdBoosterPopup.h"

namespace gametool {
namespace {

/// The desktop network's video, `seconds` into it.
GalleryEntry VideoSample(const std::string& name, double seconds)
{
    // The lambda runs after this function has returned, so it holds its own copy of the seconds.
    return {"platform/" + name, [seconds] {
                // The desktop network is chosen before the manager is created and asked to show
                // anything.
                platform::Advertising::Use<platform::DesktopAdvertising>();
                StageWindows();
                const auto ads = AdvertisementManager::CreateInstance(true);
                Wait(0.1);
                ads->ForceShow(PlayType::OnCakeShop);
                // Counted from the call to show: VideoSeconds + 0.5 ends half a second past the
                // video's length.
                Wait(seconds);
            }};
}

const Registered<GalleryEntry> entries{
    WindowSample<UIAdvertisementPopup>("AdvertisementPopup", [](auto& popup) { popup.OpenPopup(); }),
    WindowSample<UIAskAdsPopup>("AskAdsPopup", [](auto& popup) { popup.OpenPopup(); }),
    WindowSample<UIWatchAdBoosterPopup>("WatchAdBoosterPopup",
                                        [](auto& popup) {
                                            popup.SetDataFromTaskWindow(true, BoosterType::Bomb_Rainbow);
                                            popup.OpenPopup();
                                        }),
    WindowSample<UIWatchAdBoosterPopup>("WatchAdBoosterPopup-retry",
                                        [](auto& popup) {
                                            // The flag and the booster are what set this sample
                                            // apart from the one above.
                                            popup.SetDataFromTaskWindow(false, BoosterType::Bomb_H);
                                            popup.OpenPopup();
                                        }),
    VideoSample("VideoScreen", 2),
    VideoSample("VideoScreen-ended", platform::DesktopAdvertising::VideoSeconds + 0.5),
};

} // namespace
} // namespace gametool
