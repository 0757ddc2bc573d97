#pragma once

#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

/// Characters set in lines. It is measured once, in ems of the text's own size, and can then be broken at any width.
class TextLayout {
public:
    /// A character with its shape.
    struct Letter : RichCharacter {
        Glyph glyph;
        /// Up to the next letter, kerning included.
        float advance = 0;
    };

    /// The letters from `begin` up to `end`, without the blanks at a break.
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
        /// Measured down from the top of the text.
        float baseline = 0;
    };

    /// The outcome of breaking the text at one width.
    struct Lines {
        std::vector<Line> lines;
        Vec2 size{0};
        /// A word was wider than a whole line.
        bool splitsWord = false;
    };

    TextLayout(const std::vector<RichCharacter>& characters, const Font& font, float letterSpacing = 0);

    const std::vector<Letter>& Letters() const { return letters; }
    /// Breaks at line feeds, after blanks and hyphens and between ideographs; inside a word only if it must.
    Lines Break(float width, float lineSpacing = 1) const;

private:
    bool MayBreakBefore(size_t index) const;
    size_t EndOfLine(size_t begin, float width, bool& splitsWord) const;

    std::vector<Letter> letters;
};

} // namespace engine
