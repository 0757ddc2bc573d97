/*
 * Reads a font file with FreeType for shapes and HarfBuzz for advances and kerning, and paints
 * glyphs into sprites. Open() keeps one typeface per file name; SpriteOf() measures a glyph, keeps
 * the sprite by glyph and growth, and leaves the pixels to Paint(), which loads the outline again
 * and adds up fill and strokes. Even const methods change the state in Handles: the face's glyph
 * slot, the shaping buffer and the two caches.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

/// Outlines are loaded and stroked at this size, then scaled to the picture.
constexpr int OutlineUnitsPerEm = 64 * 64;
constexpr float NominalPixelsPerEm = 64;
/// Keeps smoothed edges inside the sprite.
constexpr float Margin = 0.04f;
constexpr float NarrowestPen = 0.04f;

/// Adds the part of `shape` that lies in `box` to the picture's alpha.
void Fill(FT_Library library, FT_Glyph shape, const Rect& box, Picture& picture)
{
    std::vector<std::uint8_t> coverage(picture.Pixels().size());
    FT_Bitmap bitmap{};
    bitmap.width = picture.Width();
    bitmap.pitch = picture.Width();
    bitmap.rows = picture.Height();
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;

    FT_Outline outline = reinterpret_cast<FT_OutlineGlyph>(shape)->outline;
    // The copied outline still refers to the shape's own points, and Paint() strokes the shape
    // after filling it, so the points are moved in a copy.
    std::vector<FT_Vector> points(outline.points, outline.points + outline.n_points);
    // FreeType draws in 64ths of a pixel. In a box from -0.1 to 0.9 that is 64 pixels wide, x =
    // 2048 is 0.5 em and lands at 0.6 * 64 * 64, about 2458, which is in pixel 38.
    const Vec2 subpixelsPerEm = Vec2(picture.Width(), picture.Height()) * 64.f / box.Size();
    for (FT_Vector& point : points) {
        const Vec2 placed = (Vec2(point.x, point.y) / float{OutlineUnitsPerEm} - box.Min()) * subpixelsPerEm;
        point = {RoundToInt(placed.x), RoundToInt(placed.y)};
    }
    outline.points = points.data();
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);

    const std::span<Pixel> pixels = picture.Pixels();
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i].a = static_cast<std::uint8_t>(std::min(255, pixels[i].a + coverage[i]));
}

bool LoadOutline(FT_Face face, unsigned glyph)
{
    return FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 && face->glyph->outline.n_points > 0;
}

} // namespace

struct Typeface::Handles {
    // Also runs when the constructor of Typeface throws, with some handles still null. The stroker
    // goes before its library, which closes the face itself.
    ~Handles()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
    std::map<std::pair<unsigned, int>, std::shared_ptr<Sprite>> sprites;
};

Typeface& Typeface::Open(const std::string& file)
{
    static std::map<std::string, std::unique_ptr<Typeface>> opened;
    // A constructor that throws leaves this entry null, so the next call tries again.
    auto& typeface = opened[file];
    if (!typeface)
        typeface.reset(new Typeface(file));
    return *typeface;
}

Typeface::Typeface(const std::string& file) : handles(std::make_unique<Handles>())
{
    // The size is in 64ths of a point: 4096 is 64 points, or 64 pixels at 72 dpi, so an em spans
    // 4096 outline units.
    if (FT_Init_FreeType(&handles->library) || FT_New_Face(handles->library, file.c_str(), 0, &handles->face) ||
        !FT_IS_SCALABLE(handles->face) || FT_Set_Char_Size(handles->face, 0, OutlineUnitsPerEm, 72, 72) ||
        FT_Stroker_New(handles->library, &handles->stroker))
        throw Error(fmt::format("Cannot read the font file {}", file));

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    handles->shaper = hb_font_create(face);
    handles->buffer = hb_buffer_create();
    // The font holds on to the face and the face to the blob, so only the local references end
    // here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

unsigned Typeface::GlyphOf(char32_t code) const
{
    return FT_Get_Char_Index(handles->face, code);
}

float Typeface::Advance(unsigned glyph) const
{
    return static_cast<float>(hb_font_get_glyph_h_advance(handles->shaper, glyph)) / handles->face->units_per_EM;
}

float Typeface::Kerning(char32_t left, char32_t right) const
{
    const auto [entry, isNew] = handles->kerning.try_emplace({left, right}, 0.f);
    if (isNew) {
        const std::uint32_t pair[] = {left, right};
        hb_buffer_clear_contents(handles->buffer);
        hb_buffer_add_utf32(handles->buffer, pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(handles->buffer);
        hb_shape(handles->shaper, handles->buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(handles->buffer, &count);
        // Kerning is the left glyph's advance in the pair less its advance alone: 1100 and 1200
        // units of 2000 to an em give -0.05. If the pair becomes another number of glyphs, such as
        // one ligature, the stored 0 stays.
        if (count == 2)
            entry->second =
                static_cast<float>(positions[0].x_advance) / handles->face->units_per_EM - Advance(GlyphOf(left));
    }
    return entry->second;
}

const Sprite* Typeface::SpriteOf(unsigned glyph, float grow) const
{
    // Growth is keyed in steps of 0.002 em, so 0.02 and 0.0202 share a sprite. The entry is made
    // before loading, so a blank keeps its null and is not loaded again.
    const auto [entry, isNew] = handles->sprites.try_emplace({glyph, RoundToInt(grow * 500)});
    if (isNew && LoadOutline(handles->face, glyph)) {
        FT_BBox ink;
        FT_Outline_Get_CBox(&handles->face->glyph->outline, &ink);
        const Rect box = Rect::FromCorners(Vec2(ink.xMin, ink.yMin) / float{OutlineUnitsPerEm} - (grow + Margin),
                                           Vec2(ink.xMax, ink.yMax) / float{OutlineUnitsPerEm} + (grow + Margin));
        entry->second = Sprite::FromPainter(box.Size() * NominalPixelsPerEm, [=, this](int width, int height) {
            return Paint(glyph, grow, box, width, height);
        });
        // Puts the glyph's origin at the pivot: a box from -0.1 to 0.9 gives 0.1.
        entry->second->pivot = -box.Min() / box.Size();
        entry->second->pixelsPerUnit = NominalPixelsPerEm;
    }
    return entry->second.get();
}

Picture Typeface::Paint(unsigned glyph, float grow, const Rect& box, int width, int height) const
{
    Picture picture(width, height, {255, 255, 255, 0});
    FT_Glyph shape = nullptr;
    if (!LoadOutline(handles->face, glyph) || FT_Get_Glyph(handles->face->glyph, &shape))
        return picture;
    Fill(handles->library, shape, box, picture);

    // A pen wider than a dot or a counter leaves holes where its inner edge crosses itself; narrower pens fill them.
    for (float pen = grow; pen > 0; pen = pen > NarrowestPen ? pen / 2 : 0) {
        // The pen is a radius, so the letter grows by that much all round. A growth of 0.1 is
        // stroked with 0.1, 0.05 and 0.025; a growth of 0 not at all.
        FT_Stroker_Set(handles->stroker, RoundToInt(pen * OutlineUnitsPerEm), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph stroke = shape;
        // Success puts a new glyph into `stroke`, to be freed here; `false` keeps `shape` alive
        // for the next pen.
        if (FT_Glyph_Stroke(&stroke, handles->stroker, false) == 0) {
            Fill(handles->library, stroke, box, picture);
            FT_Done_Glyph(stroke);
        }
    }
    FT_Done_Glyph(shape);
    return picture;
}

} // namespace engine
