#include "content/localization/Language.h"
#include "gametool/gallery/WindowSamples.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/popups/UIServiceDownloadPopup.h"

namespace gametool {
namespace {

void OpenService(UIServicePopup& popup)
{
    popup.OpenPopup({}, "A new part of the town is ready. Download it now?", "Download", "Later");
}

void OpenDownload(UIServiceDownloadPopup& popup)
{
    popup.OpenPopup({}, Language::Get("DownloadLanguagePackContent"), Language::Get("Button.Cancel"), "");
    popup.SetProgress([] { return 0.625f; });
}

const Registered<GalleryEntry> entries{
    WindowSample("QuitGamePopup"),
    WindowSample<UIServicePopup>("ServicePopup", OpenService),
    WindowSample<UIServiceDownloadPopup>("ServiceDownloadPopup", OpenDownload),
    WindowSample<UILostConnectionPopup>("LostConnection", [](auto& popup) { popup.OpenPopupCheckConnection({}); }),
    WindowSample<UILostConnectionPopup>("LostConnection-video", [](auto& popup) { popup.OpenPopupFailedToGetAd({}); }),
};

} // namespace
} // namespace gametool
