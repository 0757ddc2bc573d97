#include "engine/graphics/Atlas.h"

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
    const int width = picture.Width();
    const int height = picture.Height();
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        const bool wastesLittle = candidate.height <= height * 3 / 2 + 4;
        return candidate.height >= height && wastesLittle && candidate.filled + width <= size.x;
    });
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (shelf == shelves.end() && top + height <= size.y && width <= size.x)
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    // With no height left for a new shelf, a picture rather wastes a taller shelf than starts another page: art split
    // over two pages costs a draw call at every change between them.
    if (shelf == shelves.end())
        shelf = std::ranges::min_element(shelves, {}, [&](const Shelf& candidate) {
            const bool fits = candidate.height >= height && candidate.filled + width <= size.x;
            return fits ? candidate.height : std::numeric_limits<int>::max();
        });
    if (shelf == shelves.end() || shelf->height < height || shelf->filled + width > size.x)
        return false;
    pieces.emplace_back(std::move(picture), glm::ivec2(shelf->filled, shelf->top));
    shelf->filled += width;
    return true;
}

void AtlasPage::ReleasePixels(std::size_t count)
{
    for (; released < std::min(count, pieces.size()); ++released)
        pieces[released].picture = Picture();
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
