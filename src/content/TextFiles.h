#pragma once

#include "engine/assets/Assets.h"

#include <string>
#include <string_view>

/// The file that a text asset was read from, for messages: its path with the extension that its reader expects, or
/// `fallback` for one made in place.
inline std::string TextFileName(const engine::TextAsset& asset, std::string_view extension, std::string_view fallback)
{
    std::string name(asset.AssetPath().empty() ? fallback : std::string_view(asset.AssetPath()));
    const std::string suffix = "." + std::string(extension);
    if (!extension.empty() && !name.ends_with(suffix))
        name += suffix;
    return name;
}
