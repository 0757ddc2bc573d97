#pragma once

#include <string>

namespace engine {

/// The folder of the running program.
const std::string& ProgramFolder();
/// The checkout that this program was built from; `assets/` lies in it.
const std::string& ProjectFolder();
/// The assets that the build makes (rendered sounds, packed bundles), laid out like `assets/`.
std::string GeneratedAssetsFolder();

/// Where the player's files are kept: the XDG data folder unless another was set. Created when first asked for.
std::string DataFolder();
void SetDataFolder(std::string folder);

} // namespace engine
