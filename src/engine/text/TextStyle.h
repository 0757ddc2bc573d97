#pragma once

#include "engine/base/Math.h"
#include "engine/text/Font.h"

namespace engine {

/// Colours that run from the top of each letter to its baseline.
struct TextGradient {
    static void Describe(TypeBuilder<TextGradient>& type);

    bool operator==(const TextGradient&) const = default;

    Color top;
    Color bottom;
};

/// The look that many texts share. Lengths other than `size` are in ems, so they follow the size.
class TextStyle : public Resource {
public:
    static void Describe(TypeBuilder<TextStyle>& type);

    /// Null is the default font.
    Asset<Font> font;
    /// Pixels to an em, for texts that set no size of their own.
    float size = 44;
    /// The letters' colour; the gradient and the text's own colour multiply it.
    Color color;
    TextGradient gradient;
    /// Fattens the letters, and spaces them to match.
    float weight = 0;
    float letterSpacing = 0;
    float outline = 0;
    Color outlineColor = Color::Black();
    /// Where a copy of the outlined letters lies behind them, y up; zero for none.
    Vec2 shadow{0};
    /// Clear takes the outline's colour, which makes the letters look thick.
    Color shadowColor = Color::Clear();
};

} // namespace engine
