/*
 * Finds the glyph for a character by asking the font's faces in order, opening a face's file when
 * a search first reaches it. A character that no face has gets an empty box, and a font without a
 * readable file turns to the default font. The opened faces are kept between calls, so even a
 * const lookup may add to them.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr const char* SystemFontFolder = "/usr/share/fonts/";
constexpr const char* DefaultFontPath = "fonts/default";

} // namespace

ENGINE_TYPE(Font, Resource);

void FontFace::Describe(TypeBuilder<FontFace>& type)
{
    ENGINE_REQUIRED(type, file);
    ENGINE_FIELDS(type, weight, tracking);
}

void Font::Describe(TypeBuilder<Font>& type)
{
    ENGINE_REQUIRED(type, faces);
}

Asset<Font> Font::Default()
{
    Asset<Font> font = Assets::Load<Font>(DefaultFontPath);
    if (!font)
        throw Error("The default font {} is missing", DefaultFontPath);
    return font;
}

Glyph Font::GlyphOf(char32_t code) const
{
    const auto glyphIn = [&](size_t face) {
        // Faces are asked in rising order, so one push is enough to keep opened[i] matched to
        // faces[i]. A null entry stays too, which keeps a failed file from being tried again.
        if (face == opened.size())
            opened.push_back(OpenFace(faces[face].file));
        const Typeface* typeface = opened[face];
        if (!typeface)
            return Glyph{};
        const unsigned index = typeface->GlyphOf(code);
        const float weight = faces[face].weight;
        return Glyph{typeface, index, weight, typeface->Advance(index) + 2 * weight + faces[face].tracking};
    };
    for (size_t face = 0; face < faces.size(); ++face)
        if (const Glyph glyph = glyphIn(face); glyph.index != 0)
            return glyph;
    // No face has it: the empty box of the first face that could be read.
    for (size_t face = 0; face < opened.size(); ++face)
        if (opened[face])
            return glyphIn(face);
    // A font none of whose files can be read writes in the default font.
    if (const Asset<Font> fallback = Font::Default(); fallback.get() != this)
        return fallback->GlyphOf(code);
    // Reached when the default font itself has no readable face; the comparison with this keeps it
    // from calling itself forever.
    return {};
}

const Typeface* Font::OpenFace(const std::string& file) const
{
    try {
        return &Typeface::Open(SystemFontFolder + file);
    } catch (const Error& error) {
        LogWarning("{}; the font {} writes with its other faces", error.what(), Name());
        return nullptr;
    }
}

} // namespace engine
