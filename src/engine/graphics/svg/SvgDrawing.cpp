/*
 * Paints a sprite's drawing at a requested pixel size and gives a digest of its content. `Paint`
 * works through the layers in order: it rasterises the shapes, blurs them if asked, cuts them by
 * the clips, and lays the outcome over what is already there. Clipping comes after blurring, so a
 * blur does not soften a clip's edge.
 */
#include "engine/graphics/svg/SvgDrawing.h"

#include "engine/base/Log.h"
#include "engine/data/Crypto.h"
#include "engine/data/Strings.h"
#include "engine/graphics/backend/Surface.h"

namespace engine {
namespace {

/// The radius of a tent filter that spreads as far as a Gaussian of deviation 1.
constexpr float TentRadius = 2.45f;
/// Wider blurs are done on a smaller picture, which looks the same and costs far less.
constexpr float MaxBlurPixels = 3;

Picture Rasterise(const SvgDrawing& drawing, const std::string& shapes, int width, int height)
{
    const Rect& box = drawing.viewBox;
    auto picture = RasteriseSvg(fmt::format(
        R"svg(<svg width="{}" height="{}"><defs>{}</defs><g transform="scale({} {}) translate({} {})">{}</g></svg>)svg",
        width, height, drawing.gradients, width / box.width, height / box.height, -box.x, -box.y, shapes));
    if (!picture)
        throw Error("The drawing could not be rasterised at {} x {}", width, height);
    // `Paint` pairs pixels by index, so a raster must have exactly the requested size.
    if (picture->Width() == width && picture->Height() == height)
        return std::move(*picture);
    return picture->Resized(width, height);
}

Picture RasteriseBlurred(const SvgDrawing& drawing, const SvgDrawing::Layer& layer, int width, int height)
{
    // Turns the blur from drawing units into pixels: 4 in a box 64 wide, painted 128 wide, is 8.
    // The scale is then 3 / 8, so the shapes are rasterised 48 wide, blurred by a deviation of 3
    // and enlarged.
    const float deviation = layer.blur * width / drawing.viewBox.width;
    const float scale = std::min(MaxBlurPixels / deviation, 1.f);
    return Rasterise(drawing, layer.shapes, CeilToInt(width * scale), CeilToInt(height * scale))
        .Blurred(deviation * scale * TentRadius)
        .Resized(width, height);
}

} // namespace

Picture SvgDrawing::Paint(int width, int height) const
{
    Picture result(width, height);
    for (const Layer& layer : layers) {
        Picture picture = layer.blur > 0 ? RasteriseBlurred(*this, layer, width, height)
                                         : Rasterise(*this, layer.shapes, width, height);
        for (const std::string& clip : layer.clips) {
            const Picture coverage = Rasterise(*this, clip, width, height);
            // Alphas multiply, so several clips leave only what they share: 200 under a coverage
            // of 128 becomes 100.
            for (std::size_t i = 0; i < picture.Pixels().size(); ++i)
                picture.Pixels()[i].a = static_cast<std::uint8_t>(picture.Pixels()[i].a * coverage.Pixels()[i].a / 255);
        }
        result.Overlay(picture, 0, 0);
    }
    return result;
}

} // namespace engine

namespace engine {

std::string SvgDrawing::Digest() const
{
    std::string text = fmt::format("{} {} {} {}\n{}\n", viewBox.x, viewBox.y, viewBox.width, viewBox.height, gradients);
    for (const Layer& layer : layers) {
        text += fmt::format("layer {} {}\n{}\n", layer.blur, layer.clips.size(), layer.shapes);
        for (const std::string& clip : layer.clips)
            text += clip + "\n";
    }
    return ToHex(Sha256(text));
}

} // namespace engine
