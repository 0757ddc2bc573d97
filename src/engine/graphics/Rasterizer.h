#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Picture.h"

namespace engine {

/// Multiplies a channel by an alpha, both from 0 to 255, rounding to the nearest.
std::uint8_t Premultiplied(std::uint8_t channel, std::uint8_t alpha);

/// A premultiplied colour that blends as the given blend does under (one, one minus source alpha): with its alpha
/// for `Normal`, and with none for `Additive`, which then only adds.
Pixel PremultipliedFor(Pixel color, Blend blend);

/// Draws a draw list on the processor, as the graphics device would: for the pictures of a game without a window,
/// which then opens no graphics driver and sends no atlas page anywhere. It reads the art from the pieces of the
/// atlas pages and keeps nothing once the picture is made.
class Rasterizer {
public:
    /// The picture holds colours multiplied by their alpha, over the background as it is given.
    static Picture Draw(const DrawList& list, Color background);
};

} // namespace engine
