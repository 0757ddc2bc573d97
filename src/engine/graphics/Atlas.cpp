#include "engine/graphics/Atlas.h"

#include <limits>

namespace engine {
namespace {

constexpr int PageSide = 4096;
/// Pictures with more pixels than this, such as backdrops, get a page of their own.
constexpr std::size_t MaxSharedPixels = 2048 * 2048 / 8;
constexpr std::size_t PixelBudget = std::size_t{2} * PageSide * PageSide;

std::vector<std::shared_ptr<AtlasPage>> pages;

static_assert(std::is_nothrow_move_constructible_v<AtlasPage::Piece>, "a growing page moves its pictures");

/// Gives clear pixels the colour of a visible neighbour, or filtering would draw dark fringes.
void BleedColors(Picture& picture)
{
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            Pixel& pixel = picture.At(x, y);
            if (pixel.a > 0)
                continue;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.Height() - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.Width() - 1); ++column) {
                    if (const Pixel neighbour = picture.At(column, row); neighbour.a > 0)
                        pixel = {neighbour.r, neighbour.g, neighbour.b, 0};
                }
            }
        }
    }
}

/// Repeats the outermost pixels once, so that tiles meet without seams and neighbours on the page don't show.
Picture WithMargin(const Picture& picture)
{
    Picture result(picture.Width() + 2, picture.Height() + 2);
    for (int y = 0; y < result.Height() && !picture.IsEmpty(); ++y) {
        for (int x = 0; x < result.Width(); ++x)
            result.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.Width() - 1), std::clamp(y - 1, 0, picture.Height() - 1));
    }
    return result;
}

std::shared_ptr<AtlasPage> Place(Picture piece)
{
    const glm::ivec2 size(piece.Width(), piece.Height());
    const bool shares = piece.Pixels().size() <= MaxSharedPixels && std::max(size.x, size.y) <= PageSide;
    if (shares) {
        for (const auto& page : pages) {
            if (page->TryAdd(piece))
                return page;
        }
    }
    pages.push_back(std::make_shared<AtlasPage>(shares ? glm::ivec2(PageSide) : size));
    pages.back()->TryAdd(piece);
    return pages.back();
}

} // namespace

bool AtlasPage::TryAdd(Picture& picture)
{
    const glm::ivec2 extent(picture.Width(), picture.Height());
    if (extent.x > size.x)
        return false;
    // The room nearest the page's top, so that the bands below stay unmade as long as art fits above them.
    std::optional<glm::ivec2> corner;
    for (std::size_t band = 0; band < bands.size() && !corner; ++band)
        corner = FindRoom(band, extent);
    if (!corner) {
        const int top = bands.empty() ? 0 : bands.back().top + bands.back().height;
        // A piece taller than a band gets a band of its height in whole bands, whose room beside and below it later
        // pieces take.
        const int height = std::min((extent.y + BandHeight - 1) / BandHeight * BandHeight, size.y - top);
        if (extent.y > height)
            return false;
        bands.push_back({top, height});
        outlines.push_back({{0, size.x, 0}});
        corner = FindRoom(bands.size() - 1, extent);
    }
    const std::size_t band = BandOf(corner->y);
    Take(band, corner->x, extent.x, corner->y - bands[band].top + extent.y);
    pieces.emplace_back(std::move(picture), *corner);
    return true;
}

std::optional<glm::ivec2> AtlasPage::FindRoom(std::size_t band, glm::ivec2 extent) const
{
    const std::vector<Span>& outline = outlines[band];
    std::optional<glm::ivec2> best;
    int bestBottom = std::numeric_limits<int>::max();
    for (std::size_t first = 0; first < outline.size() && outline[first].left + extent.x <= size.x; ++first) {
        // The picture's left edge on this span's: it lies below all that is taken in the columns it covers.
        const int left = outline[first].left;
        int top = 0;
        for (std::size_t span = first; span < outline.size() && outline[span].left < left + extent.x; ++span)
            top = std::max(top, outline[span].taken);
        if (top + extent.y <= bands[band].height && top + extent.y < bestBottom) {
            bestBottom = top + extent.y;
            best = glm::ivec2(left, bands[band].top + top);
        }
    }
    return best;
}

void AtlasPage::Take(std::size_t band, int left, int width, int taken)
{
    std::vector<Span>& outline = outlines[band];
    const int right = left + width;
    std::vector<Span> result;
    result.reserve(outline.size() + 2);
    for (const Span& span : outline) {
        if (span.left < left)
            result.push_back({span.left, std::min(span.left + span.width, left) - span.left, span.taken});
    }
    result.push_back({left, width, taken});
    for (const Span& span : outline) {
        if (const int end = span.left + span.width; end > right) {
            const int start = std::max(span.left, right);
            result.push_back({start, end - start, span.taken});
        }
    }
    // Neighbours taken down to the same row are one span.
    outline.clear();
    for (const Span& span : result) {
        if (!outline.empty() && outline.back().taken == span.taken)
            outline.back().width += span.width;
        else
            outline.push_back(span);
    }
}

std::size_t AtlasPage::BandOf(int row) const
{
    const auto after = std::ranges::upper_bound(bands, row, {}, &Band::top);
    return static_cast<std::size_t>(std::max(after - bands.begin() - 1, std::ptrdiff_t{0}));
}

std::size_t AtlasPage::ReleasePixels(std::size_t count)
{
    std::size_t bytes = 0;
    for (; released < std::min(count, pieces.size()); ++released) {
        bytes += pieces[released].picture.Pixels().size() * sizeof(Pixel);
        pieces[released].picture = Picture();
    }
    return bytes;
}

AtlasRegion Atlas::Add(const Picture& picture)
{
    return AddPrepared(Prepare(picture));
}

Picture Atlas::Prepare(const Picture& picture)
{
    Picture piece = WithMargin(picture);
    BleedColors(piece);
    return piece;
}

AtlasRegion Atlas::AddPrepared(Picture piece)
{
    const Vec2 size(piece.Width() - 2, piece.Height() - 2);
    const auto page = Place(std::move(piece));
    const Vec2 topLeft = Vec2(page->Pieces().back().corner) + 1.f;
    const Vec2 pageSize(page->Size());
    return {page, (topLeft + Vec2(0, size.y)) / pageSize, Vec2(size.x, -size.y) / pageSize};
}

std::span<const std::shared_ptr<AtlasPage>> Atlas::Pages()
{
    return pages;
}

void Atlas::Trim()
{
    std::size_t pixels = 0;
    for (const auto& page : pages)
        pixels += static_cast<std::size_t>(page->Size().x) * page->Size().y;
    if (pixels > PixelBudget)
        std::erase_if(pages, [](const auto& page) { return !page->recentlyUsed; });
    for (const auto& page : pages)
        page->recentlyUsed = false;
}

void Atlas::GiveUpReleasedPages()
{
    std::erase_if(pages, [](const auto& page) { return page->HasReleasedPixels(); });
}

} // namespace engine
