#pragma once

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// A variation on a sprite's pixels.
struct SpriteLook {
    enum class Colors { Own, Grey, White };

    Colors colors = Colors::Own;
    /// Above 0, pixels are solid where their alpha reaches this and clear elsewhere.
    std::uint8_t cutoff = 0;

    bool operator==(const SpriteLook&) const = default;
};

/// The pixels behind one or more sprites: paints them on demand, and remembers the sizes that are in the atlas.
class SpriteImage {
public:
    /// `maxScale` is the multiple of `size` beyond which painting shows no more detail.
    SpriteImage(Vec2 size, float maxScale, Sprite::Painter painter);

    Picture Paint(int width, int height) const;
    /// Paints it no larger than `scale` times its size, and stretches that beyond: soft art, such as a glow, shows
    /// no more detail when painted larger.
    void LimitDetail(float scale) { maxScale = std::min(maxScale, scale); }
    /// The image at about `scale` times its size.
    AtlasRegion Region(float scale, SpriteLook look);
    /// Names what the painter paints, so that its pictures can be kept on disk and read back in later runs; empty
    /// for pixels that are made at run time.
    void SetSource(std::string key) { source = std::move(key); }

private:
    struct Raster {
        float scale;
        SpriteLook look;
        AtlasRegion region;
    };

    /// Nothing if the painter failed.
    std::optional<Picture> TryPaint(int width, int height) const;
    /// What the picture at this size and look is kept under; empty for pixels made at run time.
    std::string KeyOf(glm::ivec2 pixels, SpriteLook look) const;
    /// The picture at this size and look in the atlas: read ahead, read back or painted.
    AtlasRegion Place(glm::ivec2 pixels, SpriteLook look) const;
    /// The piece for the atlas at this size and look: read back if it was kept, else painted and kept.
    Picture Prepared(glm::ivec2 pixels, SpriteLook look) const;

    Vec2 size;
    float maxScale;
    Sprite::Painter painter;
    std::string source;
    std::vector<Raster> rasters;
};

} // namespace engine
