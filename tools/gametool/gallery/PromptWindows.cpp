/*
 * Registers gallery entries for three prompt popups that need no setup here.
 */
#include "gametool/gallery/WindowSamples.h"

namespace gametool {
namespace {

const Registered<GalleryEntry> entries{
    WindowSample("RateUsPopup"),
    WindowSample("PushEnablePopup"),
    WindowSample("FollowUSPopup"),
};

} // namespace
} // namespace gametool
