#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One pixel with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Rows run from the top down, as they do in picture files.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    /// Reads PNG or JPEG bytes; nothing if they are neither, or damaged.
    static std::optional<Picture> Decode(std::string_view bytes);
    /// The size that PNG or JPEG bytes declare, without decoding them.
    static std::optional<glm::ivec2> Measure(std::string_view bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    Picture Resized(int newWidth, int newHeight) const;
    Picture Blurred(float radius) const;
    /// Lays `other` over this picture with its top-left corner at (x, y).
    void Overlay(const Picture& other, int x, int y);

    std::string EncodePng() const;
    /// Creates missing folders; throws if the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine
