#include "gametool/gallery/WindowSamples.h"
#include "ui/popups/UIThanksForPurchasePopup.h"

namespace gametool {
namespace {

const Registered<GalleryEntry> entries{
    WindowSample<UIThanksForPurchasePopup>("ThanksForPurchasePopup", [](auto& popup) { popup.OpenPopup(); }),
};

} // namespace
} // namespace gametool
