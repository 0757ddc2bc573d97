/*
 * Measures characters once in ems and then cuts the row of letters into lines of a given width.
 * The constructor gives letters their glyph and advance; Break() takes one line at a time from
 * EndOfLine(), which asks MayBreakBefore() where a cut is allowed.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr float BoldWeight = 0.015f;
/// Lets a text fit a rectangle of exactly its preferred width in spite of rounding.
constexpr float WidthTolerance = 1e-3f;

constexpr std::u32string_view NeverFirst = U"，。、！？：；）」』】》”’…～ー,.!?:;)%";
constexpr std::u32string_view NeverLast = U"（「『【《“‘(";

bool IsBlank(char32_t code)
{
    return code <= ' ' || code == U'\u3000' || code == U'\u200b';
}

bool IsInvisible(char32_t code)
{
    return (code < ' ' && code != '\t') || (code >= 0x200b && code <= 0x200f) || code == 0xfe0f || code == 0xfeff;
}

/// Scripts that are written without blanks.
bool IsIdeograph(char32_t code)
{
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
           (code >= 0xff00 && code <= 0xffef);
}

} // namespace

TextLayout::TextLayout(const std::vector<RichCharacter>& characters, const Font& font, float letterSpacing)
{
    letters.reserve(characters.size());
    for (const RichCharacter& character : characters) {
        Letter letter{character, {}, 0};
        // An invisible character keeps its place in `letters`, without glyph or advance, so that
        // indices still match the characters.
        if (!IsInvisible(letter.code)) {
            letter.glyph = font.GlyphOf(letter.code == '\t' ? ' ' : letter.code);
            const float boldness = letter.emphasis.bold ? BoldWeight : 0;
            letter.glyph.weight += boldness;
            letter.advance = (letter.glyph.advance + 2 * boldness + letterSpacing) * letter.scale;
        }
        if (const Typeface* typeface = letter.glyph.typeface; typeface && !letters.empty()) {
            Letter& previous = letters.back();
            // Kerning moves this letter by changing the advance before it, and needs both shapes
            // from one typeface.
            if (previous.glyph.typeface == typeface && !IsIdeograph(letter.code) && !IsBlank(letter.code))
                previous.advance += typeface->Kerning(previous.code, letter.code) * previous.scale;
        }
        letters.push_back(letter);
    }
}

TextLayout::Lines TextLayout::Break(float width, float lineSpacing) const
{
    Lines result;
    for (size_t begin = 0; begin < letters.size();) {
        const size_t next = EndOfLine(begin, width, result.splitsWord);
        Line line{begin, next};
        while (line.end > begin && IsBlank(letters[line.end - 1].code))
            --line.end;

        // Starts from the first letter even if it was trimmed as a blank, so that an empty line
        // still has a height.
        float scale = letters[begin].scale;
        for (size_t i = begin; i < line.end; ++i) {
            line.width += letters[i].advance;
            scale = std::max(scale, letters[i].scale);
        }
        const float gap = result.lines.empty() ? 0 : (lineSpacing - 1) * (Font::Ascent + Font::Descent) * scale;
        line.baseline = result.size.y + gap + Font::Ascent * scale;
        result.size = {std::max(result.size.x, line.width), line.baseline + Font::Descent * scale};
        result.lines.push_back(line);
        begin = next;
    }
    return result;
}

bool TextLayout::MayBreakBefore(size_t index) const
{
    const char32_t before = letters[index - 1].code, after = letters[index].code;
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    // A hyphen at the start of the text or after a blank allows no break behind it, so "-5" stays
    // whole.
    const bool afterHyphen = before == '-' && index > 1 && !IsBlank(letters[index - 2].code);
    return IsBlank(before) || afterHyphen || IsIdeograph(before) || IsIdeograph(after);
}

size_t TextLayout::EndOfLine(size_t begin, float width, bool& splitsWord) const
{
    size_t lastBreak = begin;
    float used = 0;
    for (size_t i = begin; i < letters.size(); ++i) {
        if (letters[i].code == '\n')
            return i + 1;
        used += letters[i].advance;
        // Blanks may hang over the edge, as Break() trims them. Passing over the first letter
        // makes a line take at least one, without which Break() would never get ahead in a very
        // narrow width.
        if (i == begin || IsBlank(letters[i].code))
            continue;
        // Noted before the width is tested, so that the line can end right here. With letters of
        // 0.5 em, blanks of 0.25 and a width of 1.5, "ab cd" reaches 1.75 at c, and the line ends
        // before c.
        if (MayBreakBefore(i))
            lastBreak = i;
        if (used > width + WidthTolerance) {
            splitsWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
    }
    return letters.size();
}

} // namespace engine
