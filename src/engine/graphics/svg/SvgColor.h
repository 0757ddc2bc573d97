#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or a basic name, followed by any of "+N" (N% lighter),
/// "-N" (N% deeper) and "/N" (N% opaque). `recolor` holds "from=to" pairs that replace the colour before those.
/// Nothing for "none" and "rgb(...)", which the rasteriser reads itself; throws for anything else.
std::optional<Color> ParseSvgColor(std::string_view text, std::string_view recolor = {});

/// "#rrggbb", without the alpha.
std::string FormatSvgColor(Color color);

/// The pieces between any of the separators, without empty ones.
std::vector<std::string_view> SplitSvgList(std::string_view text, std::string_view separators = " ,\t\r\n");

} // namespace engine
