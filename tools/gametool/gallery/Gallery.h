#pragma once

#include <functional>
#include <string>

#include "gametool/Registered.h"

namespace gametool {

/// One picture of the gallery. Add one with `Registered<GalleryEntry>`.
struct GalleryEntry {
    /// Also its file's path within the gallery, such as "windows/Settings".
    std::string name;
    /// Builds what is to be seen, in an empty world, and lets it settle. `Play` does for most.
    std::function<void()> show;
};

} // namespace gametool
