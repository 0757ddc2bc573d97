#include "engine/graphics/Rasterizer.h"

#include "engine/graphics/Atlas.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

using Kind = DrawList::Command::Kind;
using Point = DrawList::Point;

/// A colour multiplied by its alpha, each channel from 0 to 255.
struct Premultiplied4 {
    float r = 0, g = 0, b = 0, a = 0;
};

std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f);
}

/// Lays a premultiplied colour over a pixel of a layer, as (one, one minus source alpha) does.
void BlendOver(Pixel& target, const Premultiplied4& source)
{
    const float kept = 1 - source.a / 255;
    target = {ToByte(source.r + target.r * kept), ToByte(source.g + target.g * kept),
              ToByte(source.b + target.b * kept), ToByte(source.a + target.a * kept)};
}

/// The pixels of a layer that a mask step touches, from the top-left and within the layer.
struct Area {
    int left, top, right, bottom;

    Area(const Rect& fromBottomLeft, glm::ivec2 size)
    {
        const glm::ivec2 extent(fromBottomLeft.Size());
        left = std::max(RoundToInt(fromBottomLeft.x), 0);
        top = std::max(size.y - RoundToInt(fromBottomLeft.Max().y), 0);
        right = std::min(RoundToInt(fromBottomLeft.x) + extent.x, size.x);
        bottom = std::min(size.y - RoundToInt(fromBottomLeft.Max().y) + extent.y, size.y);
    }
};

/// A picture being drawn: the whole one, or the area of a mask in it.
struct Layer {
    Picture picture;
    /// Where the layer's top-left pixel lies in the whole picture.
    glm::ivec2 origin;

    /// At a point of the whole picture; null outside the layer.
    Pixel* At(glm::ivec2 point)
    {
        const glm::ivec2 local = point - origin;
        const bool inside = local.x >= 0 && local.y >= 0 && local.x < picture.Width() && local.y < picture.Height();
        return inside ? &picture.At(local.x, local.y) : nullptr;
    }
};

/// Multiplies what a mask covers by its shape's alpha, or by its opposite, and lays it over the layer below.
void EndMask(std::vector<Layer>& layers, bool inside)
{
    Layer masked = std::move(layers.back());
    layers.pop_back();
    const Layer shape = std::move(layers.back());
    layers.pop_back();
    Layer& below = layers.back();
    for (int y = 0; y < masked.picture.Height(); ++y) {
        for (int x = 0; x < masked.picture.Width(); ++x) {
            // Drawing onto a clear layer left its colours multiplied by their alpha.
            const float alpha = shape.picture.At(x, y).a / 255.f;
            const float kept = inside ? alpha : 1 - alpha;
            const Pixel pixel = masked.picture.At(x, y);
            // The layer keeps whole values, as the device's does.
            const auto scaled = [&](std::uint8_t channel) { return static_cast<float>(ToByte(channel * kept)); };
            const Premultiplied4 color{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), scaled(pixel.a)};
            Pixel* target = below.At(masked.origin + glm::ivec2(x, y));
            if (target && (color.a > 0 || color.r > 0 || color.g > 0 || color.b > 0))
                BlendOver(*target, color);
        }
    }
}

/// A value that varies linearly over a triangle, as a function of the pixel's position.
struct Plane {
    float dx = 0, dy = 0, at0 = 0;

    Plane(const Vec2 (&corners)[3], const float (&values)[3], float doubleArea)
    {
        const Vec2 along = corners[1] - corners[0];
        const Vec2 across = corners[2] - corners[0];
        dx = ((values[1] - values[0]) * across.y - (values[2] - values[0]) * along.y) / doubleArea;
        dy = ((values[2] - values[0]) * along.x - (values[1] - values[0]) * across.x) / doubleArea;
        at0 = values[0] - dx * corners[0].x - dy * corners[0].y;
    }

    float At(float x, float y) const { return at0 + dx * x + dy * y; }
};

/// Corners are snapped to a grid of this many steps a pixel, as a graphics device snaps them. Edges are then measured
/// exactly, so that an edge that two triangles share is the same line for both, wherever their corners lie.
constexpr int SubpixelSteps = 256;
/// Farther than this from the picture a corner is a mistake, and its triangle is skipped, as it would overflow.
constexpr float MaxCornerDistance = 1 << 20;

/// A point on the grid of subpixel steps.
struct GridPoint {
    std::int64_t x = 0, y = 0;

    static GridPoint Of(Vec2 point)
    {
        return {std::llround(point.x * SubpixelSteps), std::llround(point.y * SubpixelSteps)};
    }
    Vec2 ToPixels() const
    {
        return Vec2(static_cast<float>(x), static_cast<float>(y)) / static_cast<float>(SubpixelSteps);
    }
};

/// Twice the signed area of (a, b, point), in squared steps: positive on the inner side of a triangle's edge from a
/// to b.
std::int64_t EdgeValue(GridPoint a, GridPoint b, GridPoint point)
{
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

/// Whether a pixel whose centre lies on the edge from a to b belongs to the triangle. Of two triangles that share an
/// edge exactly one takes such a pixel, so that a translucent quad shows no seam along its diagonal.
bool TakesPixelsOnEdge(GridPoint a, GridPoint b)
{
    const std::int64_t inwardX = a.y - b.y;
    const std::int64_t inwardY = b.x - a.x;
    return inwardX > 0 || (inwardX == 0 && inwardY > 0);
}

/// The premultiplied art of one piece of an atlas page, filtered between its pixels as the device filters a page.
class Art {
public:
    explicit Art(const AtlasPage::Piece& piece) : picture(piece.picture), corner(piece.corner) {}

    /// At a point in page pixels.
    Premultiplied4 At(float pageX, float pageY) const
    {
        const float x = pageX - static_cast<float>(corner.x) - 0.5f;
        const float y = pageY - static_cast<float>(corner.y) - 0.5f;
        const float left = std::floor(x);
        const float top = std::floor(y);
        const float right = x - left;
        const float below = y - top;
        const int x0 = Column(static_cast<int>(left));
        const int x1 = Column(static_cast<int>(left) + 1);
        const int y0 = Row(static_cast<int>(top));
        const int y1 = Row(static_cast<int>(top) + 1);
        Premultiplied4 sum;
        Add(sum, picture.At(x0, y0), (1 - right) * (1 - below));
        Add(sum, picture.At(x1, y0), right * (1 - below));
        Add(sum, picture.At(x0, y1), (1 - right) * below);
        Add(sum, picture.At(x1, y1), right * below);
        return sum;
    }

private:
    int Column(int x) const { return std::clamp(x, 0, picture.Width() - 1); }
    int Row(int y) const { return std::clamp(y, 0, picture.Height() - 1); }

    /// The device keeps its pages premultiplied, rounded to whole values, and filters them so.
    static void Add(Premultiplied4& sum, Pixel pixel, float weight)
    {
        if (weight == 0 || pixel.a == 0)
            return;
        sum.r += Premultiplied(pixel.r, pixel.a) * weight;
        sum.g += Premultiplied(pixel.g, pixel.a) * weight;
        sum.b += Premultiplied(pixel.b, pixel.a) * weight;
        sum.a += pixel.a * weight;
    }

    const Picture& picture;
    glm::ivec2 corner;
};

/// Finds the piece of a page that a triangle draws from. Its page coordinates never leave the region of one
/// picture, so the middle of the triangle's coordinates decides.
class PieceFinder {
public:
    const AtlasPage::Piece* Find(const AtlasPage& page, Vec2 pagePixel)
    {
        if (&page == lastPage && latest && Holds(*latest, pagePixel))
            return latest;
        lastPage = &page;
        const auto& pieces = page.Pieces();
        const auto found = std::ranges::find_if(pieces, [&](const auto& piece) { return Holds(piece, pagePixel); });
        latest = found == pieces.end() ? nullptr : &*found;
        return latest;
    }

private:
    static bool Holds(const AtlasPage::Piece& piece, Vec2 pagePixel)
    {
        const Vec2 corner(piece.corner);
        const Vec2 size(piece.picture.Width(), piece.picture.Height());
        return pagePixel.x >= corner.x && pagePixel.y >= corner.y && pagePixel.x < corner.x + size.x &&
               pagePixel.y < corner.y + size.y;
    }

    const AtlasPage* lastPage = nullptr;
    const AtlasPage::Piece* latest = nullptr;
};

/// Draws one triangle of a command: its art times its corners' colours, laid over the layer at each pixel whose
/// centre it covers.
void DrawTriangle(Layer& target, const Point* corners, Blend blend, const AtlasPage& page, PieceFinder& finder)
{
    Picture& layer = target.picture;
    const Vec2 pageSize(page.Size());
    const Vec2 origin(target.origin);
    GridPoint grid[3];
    Vec2 positions[3];
    Vec2 pagePixels[3] = {corners[0].uv * pageSize, corners[1].uv * pageSize, corners[2].uv * pageSize};
    Pixel colors[3];
    for (int corner = 0; corner < 3; ++corner) {
        const Vec2 position = corners[corner].position - origin;
        if (!(std::abs(position.x) < MaxCornerDistance && std::abs(position.y) < MaxCornerDistance))
            return;
        grid[corner] = GridPoint::Of(position);
        positions[corner] = grid[corner].ToPixels();
        colors[corner] = PremultipliedFor(corners[corner].color, blend);
    }

    const std::int64_t gridArea = EdgeValue(grid[0], grid[1], grid[2]);
    if (gridArea == 0)
        return;
    if (gridArea < 0) {
        std::swap(grid[1], grid[2]);
        std::swap(positions[1], positions[2]);
        std::swap(pagePixels[1], pagePixels[2]);
        std::swap(colors[1], colors[2]);
    }
    const float doubleArea = static_cast<float>(std::abs(gridArea)) / (SubpixelSteps * SubpixelSteps);
    const AtlasPage::Piece* piece = finder.Find(page, (pagePixels[0] + pagePixels[1] + pagePixels[2]) / 3.f);
    if (!piece)
        return;
    const Art art(*piece);

    const auto plane = [&](auto value) {
        const float values[3] = {value(0), value(1), value(2)};
        return Plane(positions, values, doubleArea);
    };
    const Plane u = plane([&](int corner) { return pagePixels[corner].x; });
    const Plane v = plane([&](int corner) { return pagePixels[corner].y; });
    const Plane r = plane([&](int corner) { return colors[corner].r / 255.f; });
    const Plane g = plane([&](int corner) { return colors[corner].g / 255.f; });
    const Plane b = plane([&](int corner) { return colors[corner].b / 255.f; });
    const Plane a = plane([&](int corner) { return colors[corner].a / 255.f; });

    const bool onEdge[3] = {TakesPixelsOnEdge(grid[1], grid[2]), TakesPixelsOnEdge(grid[2], grid[0]),
                            TakesPixelsOnEdge(grid[0], grid[1])};
    const auto covers = [&](int x, int y) {
        const GridPoint center{x * std::int64_t{SubpixelSteps} + SubpixelSteps / 2,
                               y * std::int64_t{SubpixelSteps} + SubpixelSteps / 2};
        const std::int64_t values[3] = {EdgeValue(grid[1], grid[2], center), EdgeValue(grid[2], grid[0], center),
                                        EdgeValue(grid[0], grid[1], center)};
        for (int edge = 0; edge < 3; ++edge) {
            if (values[edge] < 0 || (values[edge] == 0 && !onEdge[edge]))
                return false;
        }
        return true;
    };

    const Vec2 min = glm::min(positions[0], glm::min(positions[1], positions[2]));
    const Vec2 max = glm::max(positions[0], glm::max(positions[1], positions[2]));
    const int left = std::max(FloorToInt(min.x - 0.5f), 0);
    const int right = std::min(CeilToInt(max.x - 0.5f), layer.Width() - 1);
    const int top = std::max(FloorToInt(min.y - 0.5f), 0);
    const int bottom = std::min(CeilToInt(max.y - 0.5f), layer.Height() - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (!covers(x, y))
                continue;
            const Vec2 center(x + 0.5f, y + 0.5f);
            const Premultiplied4 texel = art.At(u.At(center.x, center.y), v.At(center.x, center.y));
            const float tintA = std::clamp(a.At(center.x, center.y), 0.f, 1.f);
            const Premultiplied4 source{texel.r * std::clamp(r.At(center.x, center.y), 0.f, 1.f),
                                        texel.g * std::clamp(g.At(center.x, center.y), 0.f, 1.f),
                                        texel.b * std::clamp(b.At(center.x, center.y), 0.f, 1.f), texel.a * tintA};
            if (source.r > 0 || source.g > 0 || source.b > 0 || source.a > 0)
                BlendOver(layer.At(x, y), source);
        }
    }
}

void DrawTriangles(Layer& layer, const DrawList::Command& command, PieceFinder& finder)
{
    if (!command.page)
        return;
    const std::vector<Point>& points = command.points;
    for (std::size_t first = 0; first + 2 < points.size(); first += 3)
        DrawTriangle(layer, &points[first], command.blend, *command.page, finder);
}

} // namespace

std::uint8_t Premultiplied(std::uint8_t channel, std::uint8_t alpha)
{
    const int product = channel * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

Pixel PremultipliedFor(Pixel color, Blend blend)
{
    return {Premultiplied(color.r, color.a), Premultiplied(color.g, color.a), Premultiplied(color.b, color.a),
            blend == Blend::Additive ? std::uint8_t{0} : color.a};
}

Picture Rasterizer::Draw(const DrawList& list, Color background)
{
    const glm::ivec2 size(list.PixelSize());
    // The picture, then two layers for each open mask, as large as the mask's area: its shape and what it masks.
    std::vector<Layer> layers;
    layers.push_back({Picture(size.x, size.y, Pixel::From(background)), glm::ivec2(0)});
    const auto open = [&](const Area& area) {
        layers.push_back({Picture(area.right - area.left, area.bottom - area.top), {area.left, area.top}});
    };

    PieceFinder finder;
    for (const DrawList::Command& command : list.Commands()) {
        const Area area(command.area, size);
        if (command.kind == Kind::Triangles)
            DrawTriangles(layers.back(), command, finder);
        else if (command.kind == Kind::BeginMask || command.kind == Kind::BeginMasked)
            open(area);
        else if (layers.size() >= 3)
            EndMask(layers, command.side == MaskSide::Inside);
    }
    Picture picture = std::move(layers.front().picture);
    layers.clear();
#if defined(__GLIBC__)
    // Blocks of a picture's size stay in the allocator's heap once it has seen one freed, resident between pictures.
    malloc_trim(0);
#endif
    return picture;
}

} // namespace engine
