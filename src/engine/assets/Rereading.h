#pragma once

#include <functional>
#include <string>

namespace engine {

/// For a loader whose asset lets go of what it read and may want it back: gives the bytes of the file being loaded
/// just now again, whenever asked, for as long as the asset lives. It may throw. Empty outside a load.
std::function<std::string()> RereadingLoadedFile();

} // namespace engine
