#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/graphics/Picture.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class SpriteImage;

/// The edges of a nine-sliced sprite that keep their size, in the sprite's pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture with a nominal size and a pivot. It is painted only when first drawn, at the size it has on screen.
/// Assets name one as "folder/file", "folder/file#name" or "emoji#🦊"; see docs/formats/sprites.md.
class Sprite : public Resource {
public:
    /// Paints the whole sprite into a picture of the given size.
    using Painter = std::function<Picture(int width, int height)>;

    Sprite(Vec2 size, std::shared_ptr<SpriteImage> image);

    /// Pixels made at run time (a glyph, a screenshot). They share the atlas with all other sprites.
    static std::shared_ptr<Sprite> FromPicture(Picture picture);
    /// Pixels that are fetched only when the sprite is drawn.
    static std::shared_ptr<Sprite> FromPixelSource(Vec2 size, std::function<Picture()> source);
    /// PNG or JPEG bytes, such as a download; null if they are no picture.
    static std::shared_ptr<Sprite> FromBytes(std::string_view bytes);
    /// Art that can be painted sharply at any size.
    static std::shared_ptr<Sprite> FromPainter(Vec2 size, Painter painter);
    /// A pictogram of the colour emoji font, 128 pixels square.
    static std::shared_ptr<Sprite> FromEmoji(std::string_view emoji);
    /// A plain white square of one unit; what is drawn where no sprite is given.
    static const std::shared_ptr<Sprite>& White();

    /// Another sprite on the same image, whose pivot and border can be changed on their own.
    std::shared_ptr<Sprite> Copy() const;

    /// The nominal size in pixels.
    Vec2 Size() const { return size; }
    Vec2 PivotInPixels() const { return pivot * size; }
    /// The rectangle it covers in units, with the pivot at the origin.
    Rect Bounds() const;
    bool HasBorder() const { return border != SpriteBorder{}; }

    /// Its pixels at the nominal size, or at any other.
    Picture Paint() const;
    Picture Paint(int width, int height) const;
    SpriteImage& Image() const { return *image; }

    /// As a share of the size, from the bottom-left corner.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;

private:
    Vec2 size;
    std::shared_ptr<SpriteImage> image;
};

} // namespace engine
