#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace engine {

class Picture;
class Sprite;

/// The letter shapes of one font file. Lengths are in ems.
class Typeface {
public:
    /// Opens each file once. Throws an error that names the file when it is missing or is no font.
    static Typeface& Open(const std::string& file);
    ~Typeface();

    /// 0 when the typeface lacks the character; glyph 0 draws as an empty box.
    unsigned GlyphOf(char32_t code) const;
    float Advance(unsigned glyph) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;
    /// A white picture of a glyph whose strokes are grown by `grow` on every side, with round corners. One unit is an
    /// em and the pivot is the pen position. Null for a glyph without ink.
    const Sprite* SpriteOf(unsigned glyph, float grow) const;

private:
    struct Handles;

    explicit Typeface(const std::string& file);

    Picture Paint(unsigned glyph, float grow, const Rect& box, int width, int height) const;

    std::unique_ptr<Handles> handles;
};

} // namespace engine
