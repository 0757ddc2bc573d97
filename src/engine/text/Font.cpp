#include "engine/text/Font.h"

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
        if (face == opened.size())
            opened.push_back(&Typeface::Open(SystemFontFolder + faces[face].file));
        const unsigned index = opened[face]->GlyphOf(code);
        const float weight = faces[face].weight;
        return Glyph{opened[face], index, weight, opened[face]->Advance(index) + 2 * weight + faces[face].tracking};
    };
    for (size_t face = 0; face < faces.size(); ++face)
        if (const Glyph glyph = glyphIn(face); glyph.index != 0)
            return glyph;
    return faces.empty() ? Glyph{} : glyphIn(0);
}

} // namespace engine
