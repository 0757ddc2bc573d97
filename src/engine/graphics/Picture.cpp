/*
 * Makes, resizes, blurs, overlays and saves pictures with straight alpha. Colours are multiplied
 * by their alpha before they are mixed and divided by it afterwards, so transparent pixels lend no
 * colour. Resizing and blurring run one axis-swapping filter twice, which restores the
 * orientation.
 */
#include "engine/graphics/Picture.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f);
}

Vec4 Premultiplied(Pixel pixel)
{
    return {Vec3(pixel.r, pixel.g, pixel.b) * (pixel.a / 255.f), pixel.a};
}

Pixel Straight(Vec4 color)
{
    if (color.w <= 0)
        return {};
    const float gain = 255 / color.w;
    return {ToByte(color.x * gain), ToByte(color.y * gain), ToByte(color.z * gain), ToByte(color.w)};
}

/// Resamples the rows with a tent filter of at least `radius`, and turns them into columns: two passes do both axes.
Picture FilterAndTranspose(const Picture& source, int newWidth, float radius)
{
    const float step = static_cast<float>(source.Width()) / newWidth;
    // At least one source step, so that shrinking skips no pixel: 8 columns to 2 gives 4. At least
    // 1, so that a pixel is always in reach and the weights never sum to zero.
    radius = std::max({radius, step, 1.f});
    Picture result(source.Height(), newWidth);
    for (int x = 0; x < newWidth; ++x) {
        const float center = (x + 0.5f) * step - 0.5f;
        const int first = std::max(CeilToInt(center - radius), 0);
        const int last = std::min(FloorToInt(center + radius), source.Width() - 1);
        for (int y = 0; y < source.Height(); ++y) {
            Vec4 sum(0);
            float weights = 0;
            for (int from = first; from <= last; ++from) {
                const float weight = radius - std::abs(from - center);
                sum += Premultiplied(source.At(from, y)) * weight;
                weights += weight;
            }
            // Dividing by the weights in use keeps borders, where the tent is cut off, from
            // darkening.
            result.At(y, x) = Straight(sum / weights);
        }
    }
    return result;
}

} // namespace

Pixel Pixel::From(Color color)
{
    return {ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
}

Picture::Picture(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill)
{
}

Picture Picture::Resized(int newWidth, int newHeight) const
{
    if (newWidth == width && newHeight == height)
        return *this;
    // The filter divides by the new width and needs source pixels, so these cases give a clear
    // picture instead.
    if (IsEmpty() || newWidth <= 0 || newHeight <= 0)
        return {newWidth, newHeight};
    return FilterAndTranspose(FilterAndTranspose(*this, newWidth, 0), newHeight, 0);
}

Picture Picture::Blurred(float radius) const
{
    // A radius of 1 or less gives neighbours no weight and blurs nothing; 2 weighs three pixels 1,
    // 2, 1.
    return FilterAndTranspose(FilterAndTranspose(*this, width, radius), height, radius);
}

void Picture::Overlay(const Picture& other, int x, int y)
{
    // Visits just the overlap: with x = -3, column 0 here takes column 3 of the other picture.
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            const Pixel over = other.At(column - x, row - y);
            Pixel& under = At(column, row);
            if (over.a == 255 || under.a == 0)
                under = over;
            else if (over.a > 0)
                under = Straight(Premultiplied(over) + Premultiplied(under) * (1 - over.a / 255.f));
        }
    }
}

void Picture::SavePng(const std::string& path) const
{
    const std::string bytes = EncodePng();
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), shownByTheWrite);
    std::ofstream file(path, std::ios::binary);
    // Flushing brings out a write error that the buffer could otherwise hide until the file
    // closes.
    if (!(file << bytes).flush())
        throw Error("{}: cannot be written", path);
}

} // namespace engine
