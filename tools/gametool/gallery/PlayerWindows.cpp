/*
 * Registers gallery entries for the saves conflict window, its confirmation step, the download
 * popup and the bundles loading screen; the confirmation entry reuses the conflict opener and then
 * picks the server's save.
 */
#include "content/bundles/UIBackGroundDownloadPopup.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"
#include "player/conflict/UISavesResolver.h"

namespace gametool {
namespace {

ProgressData SampleProgress(int level, int coins)
{
    ProgressData progress;
    progress.MaxMatch3Level = level;
    progress.SetHiddenCurrency(coins, SoftCurrencyType::Coins);
    return progress;
}

void OpenConflict(UISavesResolver& window)
{
    // Neither save is plainly ahead: the device has more coins, 12450 against 900, and the server
    // the higher level, 25 against 20.
    ProgressData device = SampleProgress(20, 12450);
    ProgressData server = SampleProgress(25, 900);
    window.OpenWindow();
    window.ShowSaves(device, server);
}

void OpenConfirmation(UISavesResolver& window)
{
    OpenConflict(window);
    window.SelectServerSaves();
}

const Registered<GalleryEntry> entries{
    WindowSample<UISavesResolver>("SavesResolverWindow", OpenConflict),
    WindowSample<UISavesResolver>("SavesResolverWindow-confirm", OpenConfirmation),
    WindowSample<UIBackGroundDownloadPopup>("BackGroundDownloadPopup", [](auto& popup) { popup.OpenPopup(false); }),
    WindowSample("BundlesLoadingScreen"),
};

} // namespace
} // namespace gametool
