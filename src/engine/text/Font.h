#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

class Typeface;

/// One font file within a font. Lengths are in ems.
struct FontFace {
    static void Describe(TypeBuilder<FontFace>& type);

    /// A file of the system's font folder.
    std::string file;
    /// Fattens every stroke on both sides.
    float weight = 0;
    /// Extra room after each letter.
    float tracking = 0;
};

/// The shape that a font has for one character. Lengths are in ems.
struct Glyph {
    const Typeface* typeface = nullptr;
    unsigned index = 0;
    float weight = 0;
    float advance = 0;
};

/// Font files in order of preference: each character comes from the first one that has it.
class Font : public Resource {
public:
    /// Every line reaches this far above and below its baseline, so that mixing scripts moves nothing and capitals
    /// sit in the middle of the line.
    static constexpr float Ascent = 0.95f;
    static constexpr float Descent = 0.25f;

    static void Describe(TypeBuilder<Font>& type);
    /// The font of texts that name none.
    static Asset<Font> Default();

    /// The first face's empty box when no face has the character. Faces whose files cannot be read are left out.
    Glyph GlyphOf(char32_t code) const;

    std::vector<FontFace> faces;

private:
    /// Empty, and said once, when its file cannot be read.
    const Typeface* OpenFace(const std::string& file) const;

    /// Opened in order, and only when a character is needed that the earlier ones lack; empty for a file that
    /// cannot be read.
    mutable std::vector<const Typeface*> opened;
};

} // namespace engine
