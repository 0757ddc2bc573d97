#pragma once

#include "engine/graphics/Picture.h"

#include <memory>
#include <optional>

namespace engine {

/// A sheet of pictures that a graphics device draws from. Pieces are only ever added.
class AtlasPage {
public:
    /// Rows of the page that a device holds as one texture, made once a piece first lies in them. No piece crosses from
    /// one band into another, so a page that little art has reached costs a device only the bands it has reached.
    struct Band {
        int top, height;
    };
    /// The height of a band, unless a taller piece or the page's bottom asks for another.
    static constexpr int BandHeight = 512;

    struct Piece {
        Piece(Picture picture, glm::ivec2 corner) : picture(std::move(picture)), corner(corner) {}
        // glm's vectors declare no moves that cannot throw, and without these a growing page would copy every
        // picture on it.
        Piece(Piece&&) noexcept = default;
        Piece& operator=(Piece&&) noexcept = default;

        Picture picture;
        glm::ivec2 corner;
    };

    explicit AtlasPage(glm::ivec2 size) : size(size) {}

    glm::ivec2 Size() const { return size; }
    const std::vector<Piece>& Pieces() const { return pieces; }
    /// From the top of the page down, without gaps.
    const std::vector<Band>& Bands() const { return bands; }
    /// The band that holds this row of a piece.
    std::size_t BandOf(int row) const;
    /// Takes the picture only if there is room for it.
    bool TryAdd(Picture& picture);
    /// Lets go of the pixels of the first `count` pieces, which a graphics device now holds; their places stay taken.
    /// Returns the bytes let go.
    std::size_t ReleasePixels(std::size_t count);
    /// Whether some pieces are known only by their place: then only the device that holds them can draw the page.
    bool HasReleasedPixels() const { return released > 0; }

    /// Set by whoever draws from the page, and cleared by `Atlas::Trim`.
    bool recentlyUsed = true;

private:
    /// A stretch of a band's columns and the rows from the band's top that pieces take there.
    struct Span {
        int left, width, taken;
    };

    /// The corner of the lowest place in the band that the picture fits, or nothing.
    std::optional<glm::ivec2> FindRoom(std::size_t band, glm::ivec2 extent) const;
    /// Takes the rows down to `taken` in the band's columns from `left` on.
    void Take(std::size_t band, int left, int width, int taken);

    glm::ivec2 size;
    std::vector<Band> bands;
    /// For each band, its columns from left to right without gaps: the outline of what its pieces take.
    std::vector<std::vector<Span>> outlines;
    std::vector<Piece> pieces;
    std::size_t released = 0;
};

/// Where a picture lies in the atlas; void once its page has been given up.
struct AtlasRegion {
    std::weak_ptr<AtlasPage> page;
    /// The page coordinates of the picture's bottom-left corner, and from there to its top-right.
    Vec2 origin{0};
    Vec2 span{0};
};

/// Packs all that is drawn into a few shared pages, so that different sprites can share a draw call.
class Atlas {
public:
    static AtlasRegion Add(const Picture& picture);
    /// What `Add` puts on a page: the picture with a margin of its edge pixels and its clear pixels coloured.
    static Picture Prepare(const Picture& picture);
    /// Adds a picture that `Prepare` made.
    static AtlasRegion AddPrepared(Picture piece);
    /// Called between pictures: over the memory budget, gives up the pages not used since the last call.
    static void Trim();
    /// Gives up the pages whose pixels only a graphics device held, once it is gone: their art is placed anew when
    /// it is drawn next.
    static void GiveUpReleasedPages();
    static std::span<const std::shared_ptr<AtlasPage>> Pages();
};

} // namespace engine
