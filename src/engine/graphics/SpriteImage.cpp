#include "engine/graphics/SpriteImage.h"

#include "engine/base/Log.h"
#include "engine/graphics/PaintCache.h"

namespace engine {
namespace {

constexpr float MinSide = 8;
constexpr float MaxSide = 4094;
constexpr float MaxPixels = 2048 * 2048;
/// A raster serves from slightly enlarged to reduced by this much, so that a pulsing sprite is not painted anew.
constexpr float MaxEnlargement = 1.1f;
constexpr float MaxReduction = 1.7f;

void Apply(SpriteLook look, Picture& picture)
{
    if (look == SpriteLook{})
        return;
    for (Pixel& pixel : picture.Pixels()) {
        if (look.colors == SpriteLook::Colors::Grey)
            pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
        else if (look.colors == SpriteLook::Colors::White)
            pixel.r = pixel.g = pixel.b = 255;
        if (look.cutoff > 0)
            pixel.a = pixel.a >= look.cutoff ? 255 : 0;
    }
}

} // namespace

SpriteImage::SpriteImage(Vec2 nominalSize, float detailLimit, Sprite::Painter painter)
    : size(glm::max(nominalSize, Vec2(1))),
      maxScale(std::min({detailLimit, MaxSide / std::max(size.x, size.y), std::sqrt(MaxPixels / (size.x * size.y))})),
      painter(std::move(painter))
{
}

Picture SpriteImage::Paint(int width, int height) const
{
    // Art that fails is reported and stays clear; the rest of the picture is still drawn.
    return TryPaint(width, height).value_or(Picture(width, height));
}

std::optional<Picture> SpriteImage::TryPaint(int width, int height) const
{
    Picture picture;
    if (!Guarded([&] { picture = painter(width, height); }))
        return std::nullopt;
    // A copy of a backdrop's size would only add to what its painting holds at its height.
    if (picture.Width() != width || picture.Height() != height)
        picture = picture.Resized(width, height);
    return picture;
}

std::string SpriteImage::KeyOf(glm::ivec2 pixels, SpriteLook look) const
{
    return source.empty()
               ? std::string()
               : fmt::format("{} {}x{} {} {}", source, pixels.x, pixels.y, static_cast<int>(look.colors), look.cutoff);
}

AtlasRegion SpriteImage::Place(glm::ivec2 pixels, SpriteLook look) const
{
    if (const std::string key = KeyOf(pixels, look); !key.empty())
        if (auto ahead = PaintCache::TakeReadAhead(key, pixels + 2))
            return *ahead;
    return Atlas::AddPrepared(Prepared(pixels, look));
}

Picture SpriteImage::Prepared(glm::ivec2 pixels, SpriteLook look) const
{
    const std::string key = KeyOf(pixels, look);
    if (!key.empty()) {
        if (auto kept = PaintCache::Find(key, pixels + 2))
            return std::move(*kept);
    }
    auto picture = TryPaint(pixels.x, pixels.y);
    // Art that failed stays clear, and is not kept, so that a later run reports it again.
    if (!picture)
        return Atlas::Prepare(Picture(pixels.x, pixels.y));
    Apply(look, *picture);
    Picture piece = Atlas::Prepare(*picture);
    if (!key.empty())
        PaintCache::Keep(key, piece);
    return piece;
}

AtlasRegion SpriteImage::Region(float scale, SpriteLook look)
{
    scale = std::min(std::max(MinSide / std::max(size.x, size.y), scale), maxScale);
    std::erase_if(rasters, [](const Raster& raster) { return raster.region.page.expired(); });

    const Raster* best = nullptr;
    for (const Raster& raster : rasters) {
        const bool serves =
            raster.look == look && scale <= raster.scale * MaxEnlargement && scale * MaxReduction >= raster.scale;
        if (serves && (!best || std::abs(raster.scale - scale) < std::abs(best->scale - scale)))
            best = &raster;
    }
    if (best)
        return best->region;

    // Half-octave steps keep the number of rasters small while a sprite grows.
    scale = std::min(std::exp2(std::ceil(std::log2(scale) * 2 - 0.1f) / 2), maxScale);
    const glm::ivec2 pixels(std::max(RoundToInt(size.x * scale), 1), std::max(RoundToInt(size.y * scale), 1));
    return rasters.emplace_back(scale, look, Place(pixels, look)).region;
}

} // namespace engine
