/*
 * Turns encoded images, SVG text and lines of text into `Picture` pixels through SDL and its image
 * and font libraries, and writes pictures back as PNG. The paths that make a picture end in
 * `TakeSurface`, which frees the library's surface and gives no picture where the library gave
 * none. `Picture::Decode` first has the size in the header checked by `Picture::Measure`, so that
 * a picture whose header declares a refused size does not reach the decoder.
 */
#include "engine/graphics/backend/Surface.h"

#include "engine/base/Log.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <memory>

namespace engine {
namespace {

/// Larger pictures are refused, so that a hostile header cannot exhaust the memory.
constexpr int MaxDecodedSide = 8192;

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The stream reads the bytes in place, so they must outlive it.
Stream Reading(std::string_view bytes)
{
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

int BigEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(value);
}

std::optional<glm::ivec2> DeclaredSize(std::string_view bytes)
{
    // The signature's 8 bytes and the first chunk's length and type, 8 more, come before the width
    // at 16 and the height at 20.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() >= 24)
        return glm::ivec2(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8"))
        return std::nullopt;
    // Each round needs 9 bytes, enough for a frame's marker, length, precision, height and width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const int marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame)
            return glm::ivec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        // A padding byte is stepped over alone. A segment's length counts its own two bytes but
        // not the marker's, so a length of 16 moves on by 18.
        const bool isPadding = marker == 0xff;
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

} // namespace

std::optional<Picture> TakeSurface(SDL_Surface* surface)
{
    Surface owned(surface, SDL_FreeSurface);
    // A surface of the picture's format is read as it is: a converted copy would only add to what a large one holds.
    const bool isRgba = owned && owned->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(surface);
    const Surface converted(
        isRgba
            ? std::move(owned)
            : Surface(owned ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface));
    // Frees the source of a conversion before the picture is allocated, so that three copies are
    // never held at once.
    owned.reset();
    if (!converted)
        return std::nullopt;
    Picture picture(converted->w, converted->h);
    // Rows are copied one by one because a surface's pitch may exceed the width of its pixels.
    for (int y = 0; y < picture.Height() && !picture.IsEmpty(); ++y)
        std::memcpy(&picture.At(0, y), static_cast<const char*>(converted->pixels) + y * converted->pitch,
                    picture.Width() * sizeof(Pixel));
    return picture;
}

std::optional<Picture> RasteriseSvg(std::string_view text)
{
    return TakeSurface(IMG_LoadSVG_RW(Reading(text).get()));
}

std::string RasteriserVersion()
{
    const SDL_version* version = IMG_Linked_Version();
    return fmt::format("{}.{}.{}", version->major, version->minor, version->patch);
}

std::optional<Picture> RasteriseLine(const std::string& fontFile, int size, const std::string& text)
{
    // Never destroyed: the fonts stay open for the life of the program.
    static auto& fonts = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    const auto [entry, isNew] = fonts.try_emplace({fontFile, size});
    // A font that fails to open stays in the map as null, so later calls give nothing without
    // trying again.
    if (isNew && TTF_Init() == 0)
        entry->second = TTF_OpenFont(fontFile.c_str(), size);
    if (!entry->second)
        return std::nullopt;
    return TakeSurface(TTF_RenderUTF8_Blended(entry->second, text.c_str(), {255, 255, 255, 255}));
}

std::optional<glm::ivec2> Picture::Measure(std::string_view bytes)
{
    const auto size = DeclaredSize(bytes);
    if (!size || std::min(size->x, size->y) <= 0 || std::max(size->x, size->y) > MaxDecodedSide)
        return std::nullopt;
    return size;
}

std::optional<Picture> Picture::Decode(std::string_view bytes)
{
    if (!Measure(bytes))
        return std::nullopt;
    // The 0 leaves the stream open, since the owner that `Reading` returns closes it; a 1 would
    // close it twice.
    return TakeSurface(IMG_Load_RW(Reading(bytes).get(), 0));
}

std::string Picture::EncodePng() const
{
    // The surface borrows this picture's pixels, which saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * static_cast<int>(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (IsEmpty() || !surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0)
        throw Error("A picture of {} x {} pixels cannot be written as PNG", width, height);
    return bytes;
}

} // namespace engine
