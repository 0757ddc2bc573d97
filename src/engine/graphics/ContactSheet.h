#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The asset paths of all sprites whose path starts with `prefix`, the named sprites of each file included.
std::vector<std::string> AllSpritePaths(std::string_view prefix = {});

/// Writes labelled overviews of the sprites into `folder`, one or more PNG files for each asset folder, and returns
/// the files' paths. Needs no graphics device.
std::vector<std::string> SaveContactSheets(const std::vector<std::string>& spritePaths, const std::string& folder);

} // namespace engine
