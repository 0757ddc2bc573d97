#pragma once

#include "engine/graphics/Picture.h"

namespace engine {

/// One sprite's art, reduced to what the rasteriser understands: layers of plain shapes and gradients.
struct SvgDrawing {
    /// Shapes that are rasterised together, then blurred and clipped.
    struct Layer {
        std::string shapes;
        float blur = 0;
        std::vector<std::string> clips;
    };

    Picture Paint(int width, int height) const;
    /// Tells this drawing from any other that paints differently.
    std::string Digest() const;

    Rect viewBox;
    std::string gradients;
    std::vector<Layer> layers;
};

} // namespace engine
