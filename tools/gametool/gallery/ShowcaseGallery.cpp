/*
 * Registers one entry that plays a short script for the Showcase scene.
 */
#include "gametool/gallery/Gallery.h"
#include "gametool/script/Script.h"

namespace gametool {
namespace {

const Registered<GalleryEntry> entries{{"scenes/Showcase", [] { Play("scene Showcase\nwait 1"); }}};

} // namespace
} // namespace gametool
