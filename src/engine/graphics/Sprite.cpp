/*
 * Makes sprites from pictures, encoded bytes, painters and emoji by wrapping each source in a
 * painter that a shared SpriteImage calls when pixels are needed. Encoded bytes are decoded at
 * once; the other sources wait. Sprites on the same image, as copies are, also share the rasters
 * it has in the atlas.
 */
#include "engine/graphics/Sprite.h"

#include "engine/base/Log.h"
#include "engine/graphics/SpriteImage.h"
#include "engine/graphics/backend/Surface.h"

namespace engine {
namespace {

constexpr float MaxPaintedScale = 8;
constexpr const char* EmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The font holds bitmaps of this one size.
constexpr int EmojiFontSize = 109;
constexpr float EmojiSide = 128;

Picture PaintEmoji(const std::string& emoji)
{
    const auto glyph = RasteriseLine(EmojiFont, EmojiFontSize, emoji);
    // A line with no visible pixel counts as missing too. The error comes when the sprite is
    // painted, not when it is made.
    if (!glyph || std::ranges::none_of(glyph->Pixels(), &Pixel::a))
        throw Error("The emoji font is missing or has no \"{}\"", emoji);
    const int side = std::max(glyph->Width(), glyph->Height());
    Picture square(side, side);
    square.Overlay(*glyph, (side - glyph->Width()) / 2, (side - glyph->Height()) / 2);
    return square;
}

} // namespace

Sprite::Sprite(Vec2 size, std::shared_ptr<SpriteImage> image) : size(size), image(std::move(image)) {}

std::shared_ptr<Sprite> Sprite::FromPicture(Picture picture)
{
    const Vec2 size(picture.Width(), picture.Height());
    // Each call returns a copy, because the image can be painted again, for instance at another
    // look or once its atlas page is gone.
    return FromPixelSource(size, [picture = std::move(picture)] { return picture; });
}

std::shared_ptr<Sprite> Sprite::FromPixelSource(Vec2 size, std::function<Picture()> source)
{
    // The size asked for is ignored; SpriteImage resizes whatever comes back at another one.
    const auto painter = [source = std::move(source)](int, int) { return source(); };
    return std::make_shared<Sprite>(size, std::make_shared<SpriteImage>(size, 1, painter));
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string_view bytes)
{
    auto picture = Picture::Decode(bytes);
    return picture ? FromPicture(std::move(*picture)) : nullptr;
}

std::shared_ptr<Sprite> Sprite::FromPainter(Vec2 size, Painter painter)
{
    return std::make_shared<Sprite>(size, std::make_shared<SpriteImage>(size, MaxPaintedScale, std::move(painter)));
}

std::shared_ptr<Sprite> Sprite::FromEmoji(std::string_view emoji)
{
    return FromPixelSource(Vec2(EmojiSide), [emoji = std::string(emoji)] { return PaintEmoji(emoji); });
}

const std::shared_ptr<Sprite>& Sprite::White()
{
    // The nominal 100 pixels, at 100 pixels per unit, make the one unit; the image behind them is
    // only 2 x 2.
    static const auto white =
        std::make_shared<Sprite>(Vec2(100), FromPicture(Picture(2, 2, Pixel::From(Color::White())))->image);
    return white;
}

std::shared_ptr<Sprite> Sprite::Copy() const
{
    return std::make_shared<Sprite>(*this);
}

Rect Sprite::Bounds() const
{
    const Vec2 units = size / pixelsPerUnit;
    // With a centred pivot and 100 pixels per unit, 200 x 100 pixels span -1 to 1 across and -0.5
    // to 0.5 up.
    return Rect::FromCorners(-pivot * units, (1.f - pivot) * units);
}

Picture Sprite::Paint() const
{
    return Paint(CeilToInt(size.x), CeilToInt(size.y));
}

Picture Sprite::Paint(int width, int height) const
{
    return image->Paint(width, height);
}

} // namespace engine
