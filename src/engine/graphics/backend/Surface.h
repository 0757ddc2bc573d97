#pragma once

#include "engine/graphics/Picture.h"

struct SDL_Surface;

namespace engine {

/// Copies the pixels of a surface and frees it; nothing for a null surface.
std::optional<Picture> TakeSurface(SDL_Surface* surface);

/// Rasterises SVG text that uses only plain shapes and gradients, at the size that it declares.
std::optional<Picture> RasteriseSvg(std::string_view text);

/// The version of the library behind `RasteriseSvg`, which pictures painted by another version may differ from.
std::string RasteriserVersion();

/// A line of text in a font file; a colour font keeps its own colours. Nothing if the font is missing.
std::optional<Picture> RasteriseLine(const std::string& fontFile, int size, const std::string& text);

} // namespace engine
