#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Draws placed letters in a style: all shadows, then all outlines, then all faces, so that none covers its neighbour.
class TextPainter {
public:
    TextPainter(const TextStyle& style, TextGradient gradient) : style(style), gradient(gradient) {}

    /// `pen` is in ems. The letter must outlive the painter.
    void Place(const TextLayout::Letter& letter, Vec2 pen) { placed.push_back({&letter, pen}); }
    void Draw(DrawList& list, const Mat4& emsToWorld, Brush brush);

private:
    struct Placed {
        const TextLayout::Letter* letter;
        Vec2 pen;
    };

    /// One of the three coats of a letter.
    struct Coat {
        float grow = 0;
        Vec2 offset{0};
        Color color;
        TextGradient gradient;
    };

    void DrawLetter(DrawList& list, const Mat4& emsToWorld, Brush brush, const Placed& at, const Coat& coat);

    const TextStyle& style;
    TextGradient gradient;
    std::vector<Placed> placed;
    Mesh quad;
};

} // namespace engine
