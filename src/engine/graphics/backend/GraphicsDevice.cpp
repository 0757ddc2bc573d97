/*
 * Opens the window and carries out draw lists through SDL's renderer, either into the window or
 * into a texture that is read back as a picture. Atlas pages are mirrored in band textures, to
 * which new pieces are uploaded ahead of time by Send or else when first drawn. Masks need
 * offscreen layers and a blend mode that not every driver has. Where it exists, colours are
 * premultiplied throughout; where it does not, they stay straight and masks are left out.
 */
#include "engine/graphics/backend/GraphicsDevice.h"

#include "engine/base/Log.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Rasterizer.h"

#include <SDL.h>
#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

using Kind = DrawList::Command::Kind;

constexpr int MinWindowSide = 240;
constexpr int PixelBytes = sizeof(Pixel);
/// Pixels let go of, in bytes, after which the allocator gives its free memory back.
constexpr std::size_t TrimAfterBytes = std::size_t{4} << 20;
/// However much art a screen sends, the heap is trimmed no more often than this, so that it costs no run of frames.
constexpr std::chrono::seconds LeastBetweenTrims{2};

// Only the size is checked here. The fields must also lie in SDL_Vertex's order, since
// DrawFromBands casts the pointer.
static_assert(sizeof(DrawList::Point) == sizeof(SDL_Vertex), "points are handed to SDL as they are");

using BandTextures = std::vector<std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>>;

// Colour and alpha get the same factors. ONE with ONE_MINUS_SRC_ALPHA, for example, lays
// premultiplied art over what is there.
SDL_BlendMode SumOf(SDL_BlendFactor source, SDL_BlendFactor target)
{
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

/// Whether SDL, finding no desktop, fell back on a driver that shows nothing.
bool OnBlindDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

// Naming a driver in SDL_VIDEODRIVER accepts a blind one, so runs without a desktop can still open
// a device.
bool FellBackOnBlindDriver()
{
    return OnBlindDriver() && !SDL_getenv("SDL_VIDEODRIVER");
}

// Overwrites instead of blending, since Open leaves the draw blend mode at none. The target stays
// bound afterwards, and Execute relies on that for the triangles that follow. Without an area the
// whole target is cleared.
void Fill(SDL_Renderer* renderer, SDL_Texture* target, const SDL_Rect* area, Pixel color)
{
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    if (area)
        SDL_RenderFillRect(renderer, area);
    else
        SDL_RenderClear(renderer);
}

// Layers and canvas share one pixel grid, so the same rectangle serves as source and destination.
void CopyArea(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& area, SDL_BlendMode blend)
{
    SDL_SetTextureBlendMode(source, blend);
    SDL_RenderCopy(renderer, source, &area, &area);
}

/// Shrinks a window that the desktop cannot hold, keeping its shape, so that no part of the screen opens off it. A
/// blind driver has no desktop, and its window keeps the size asked for.
void FitToDisplay(int& width, int& height)
{
    SDL_Rect usable;
    if (OnBlindDriver() || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return;
    // Room for the title bar and the frame that a window manager adds.
    const double room = std::min((usable.w - 16) / double(width), (usable.h - 48) / double(height));
    if (room >= 1)
        return;
    // A 1080 x 1920 window on a usable 1936 x 1008 has room min(1.78, 0.5) and opens at 540 x 960.
    // Where the minimum side takes over, the shape is no longer kept.
    width = std::max(MinWindowSide, int(width * room));
    height = std::max(MinWindowSide, int(height * room));
}

/// Draws triangles whose coordinates are the page's from the textures of the bands that they lie in.
void DrawFromBands(SDL_Renderer* renderer, std::vector<DrawList::Point>& joined, const AtlasPage& page,
                   const BandTextures& textures, SDL_BlendMode blend)
{
    // A triangle draws from one piece, so its middle tells its band. Triangles of one band in a row are one call, and
    // the calls keep the triangles' order.
    if (page.Bands().empty())
        return;
    const float pageHeight = static_cast<float>(page.Size().y);
    std::size_t first = 0;
    std::size_t firstBand = 0;
    // Draws the triangles gathered since `first`. An empty run draws nothing, nor does a band that
    // has no texture.
    const auto drawUpTo = [&](std::size_t end) {
        if (end == first || firstBand >= textures.size() || !textures[firstBand])
            return;
        SDL_Texture* texture = textures[firstBand].get();
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(joined.data() + first),
                           static_cast<int>(end - first), nullptr, 0);
    };
    for (std::size_t corner = 0; corner + 2 < joined.size(); corner += 3) {
        const float middle = (joined[corner].uv.y + joined[corner + 1].uv.y + joined[corner + 2].uv.y) / 3 * pageHeight;
        const std::size_t band = page.BandOf(static_cast<int>(middle));
        const AtlasPage::Band& rows = page.Bands()[band];
        // Turns page coordinates into the band's own. On a page 4096 high, with a band of 512 rows
        // from row 1024, 0.28125 is row 1152 and becomes 128 / 512 = 0.25. This rewrites `joined`,
        // so callers must pass a copy of the list's points.
        for (std::size_t index = corner; index < corner + 3; ++index)
            joined[index].uv.y = (joined[index].uv.y * pageHeight - static_cast<float>(rows.top)) / rows.height;
        if (band != firstBand) {
            // The run ends before this triangle, which opens the next one.
            drawUpTo(corner);
            first = corner;
            firstBand = band;
        }
    }
    // Rounding down to whole triangles leaves out stray corners, just as the loop does.
    drawUpTo(joined.size() / 3 * 3);
}

} // namespace

GraphicsDevice::GraphicsDevice(const std::string& title, int width, int height)
{
    Open(title, width, height);
}

GraphicsDevice::~GraphicsDevice()
{
    Close();
}

void GraphicsDevice::Open(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("No display was found ({}). The game needs a desktop to open its window on.", SDL_GetError());
    // The destructor does not run when the constructor throws, so each failure after the subsystem
    // has started must call Close itself.
    if (FellBackOnBlindDriver()) {
        Close();
        throw Error("No display was found. The game needs a desktop to open its window on.");
    }

    FitToDisplay(width, height);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        // Copied before Close, whose own SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        Close();
        throw Error("The window could not be opened: {}", reason);
    }
    SDL_SetWindowMinimumSize(window, MinWindowSide, MinWindowSide);
    // Setting the mode is the test: it fails where the driver cannot compose it. The next line
    // goes back to plain overwriting, which Fill needs.
    canMask = SDL_SetRenderDrawBlendMode(renderer, SumOf(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA)) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void GraphicsDevice::Close()
{
    // Textures go before the renderer: SDL_DestroyRenderer frees those it still owns, and their
    // deleters would then run on dead pointers. The window or renderer can be null here when Open
    // gave up halfway.
    pages.clear();
    layers.clear();
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GraphicsDevice::WindowSize() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// Can exceed WindowSize on a high-density display, where one window unit covers several pixels.
glm::ivec2 GraphicsDevice::PixelSize() const
{
    glm::ivec2 size;
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

void GraphicsDevice::Present(const DrawList& list)
{
    Execute(list, true, Color::Black());
    SDL_RenderPresent(renderer);
#if defined(__GLIBC__)
    // The pixels let go, and what painting them took, leave blocks free in the allocator's heap, resident until it is
    // trimmed. Trimming takes a few milliseconds, so it waits until some megabytes have been let go, and a while
    // since the last time.
    const auto now = std::chrono::steady_clock::now();
    // Both conditions must hold, and the count is kept until they do. After 5 MB let go one second
    // after a trim, the next trim comes with the first frame that is two seconds past it.
    if (bytesLetGo >= TrimAfterBytes && now - lastTrim >= LeastBetweenTrims) {
        bytesLetGo = 0;
        lastTrim = now;
        malloc_trim(0);
    }
#endif
}

Picture GraphicsDevice::Capture(const DrawList& list, Color background)
{
    // Draws into layer 0 and leaves it bound, which is where SDL_RenderReadPixels then reads from.
    // The target may be reset only after that.
    Execute(list, false, background);
    Picture picture(layerSize.x, layerSize.y);
    const int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                                            picture.Width() * PixelBytes);
    // Comes before the check, so that the window is the target again even if reading failed.
    SDL_SetRenderTarget(renderer, nullptr);
    if (result != 0)
        throw Error("The picture could not be read back: {}", SDL_GetError());
    return picture;
}

GraphicsDevice::Texture GraphicsDevice::CreateTexture(glm::ivec2 size, int access)
{
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y), SDL_DestroyTexture);
    if (!texture)
        throw Error("No texture of {} x {} pixels could be made: {}", size.x, size.y, SDL_GetError());
    // Layers are copied pixel for pixel and need no smoothing, while atlas art is drawn at other
    // sizes than its own.
    SDL_SetTextureScaleMode(texture.get(),
                            access == SDL_TEXTUREACCESS_TARGET ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

GraphicsDevice::PageTexture& GraphicsDevice::TexturesOf(const std::shared_ptr<AtlasPage>& page)
{
    // A page that is gone locks to null and so matches no live page, even one at the same address.
    auto entry = std::ranges::find(pages, page, [](const PageTexture& known) { return known.page.lock(); });
    if (entry == pages.end())
        entry = pages.insert(pages.end(), {page, {}});
    std::vector<Pixel> premultiplied;
    // Uploads just the pieces added since the last call. The count runs from the front, so a page
    // may only append to its list; the pixels of earlier pieces have already been released.
    for (const auto& [picture, corner] : std::span(page->Pieces()).subspan(entry->uploadedPieces)) {
        const std::size_t band = page->BandOf(corner.y);
        const AtlasPage::Band& rows = page->Bands()[band];
        // Empty holders keep the indices equal to the page's band numbers. A texture is made only
        // once a piece falls in its band, so a holder can stay null.
        while (entry->bands.size() <= band)
            entry->bands.emplace_back(nullptr, SDL_DestroyTexture);
        if (!entry->bands[band])
            entry->bands[band] = CreateTexture({page->Size().x, rows.height}, SDL_TEXTUREACCESS_STATIC);
        // Rows count from the top of the band, so a piece must lie wholly within one.
        const SDL_Rect area{corner.x, corner.y - rows.top, picture.Width(), picture.Height()};
        const Pixel* pixels = picture.Pixels().data();
        // Must agree with DrawTriangles, which premultiplies the corner colours under the same
        // condition.
        if (canMask) {
            premultiplied.resize(picture.Pixels().size());
            std::ranges::transform(picture.Pixels(), premultiplied.begin(),
                                   [](Pixel pixel) { return PremultipliedFor(pixel, Blend::Normal); });
            pixels = premultiplied.data();
        }
        SDL_UpdateTexture(entry->bands[band].get(), &area, pixels, picture.Width() * PixelBytes);
    }
    entry->uploadedPieces = page->Pieces().size();
    // The textures hold them now: a copy in the atlas would only double what they cost.
    bytesLetGo += page->ReleasePixels(entry->uploadedPieces);
    return *entry;
}

// Uploading here spares the frame that first shows the pages the work.
void GraphicsDevice::Send(std::span<const std::shared_ptr<AtlasPage>> atlasPages)
{
    for (const auto& page : atlasPages)
        TexturesOf(page);
}

// Counts the textures of atlas pages by their dimensions; the layers for masks and captures are
// not included.
std::size_t GraphicsDevice::PageTextureBytes() const
{
    std::size_t bytes = 0;
    for (const PageTexture& known : pages) {
        for (const Texture& band : known.bands) {
            int width = 0, height = 0;
            if (band && SDL_QueryTexture(band.get(), nullptr, nullptr, &width, &height) == 0)
                bytes += static_cast<std::size_t>(width) * height * PixelBytes;
        }
    }
    return bytes;
}

SDL_Texture* GraphicsDevice::Layer(std::size_t index)
{
    // Makes the lower layers along with the one asked for and keeps them for later frames, until
    // the size changes.
    while (layers.size() <= index)
        layers.push_back(CreateTexture(layerSize, SDL_TEXTUREACCESS_TARGET));
    return layers[index].get();
}

void GraphicsDevice::Execute(const DrawList& list, bool toWindow, Color background)
{
    std::erase_if(pages, [](const PageTexture& known) { return known.page.expired(); });
    const glm::ivec2 size(list.PixelSize());
    // Layers have the size of the list that is drawn, so another size drops them all.
    if (std::exchange(layerSize, size) != size)
        layers.clear();

    // Depth 0 draws on the window, or on layer 0 for a capture. Each mask adds two layers: depth 1
    // has its mask in layer 1 and its canvas in layer 2, depth 2 uses 3 and 4.
    std::size_t depth = 0;
    const auto canvas = [&] { return depth == 0 && toWindow ? nullptr : Layer(2 * depth); };
    const auto mask = [&] { return Layer(2 * depth - 1); };
    Fill(renderer, canvas(), nullptr, Pixel::From(background));

    bool inMaskShape = false;
    const auto& commands = list.Commands();
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const DrawList::Command& command = commands[index];
        const glm::ivec2 extent(command.area.Size());
        // The list counts upwards from the bottom and SDL downwards from the top: on a height of
        // 1920, an area whose top is at 1900 starts at row 20.
        const SDL_Rect area{RoundToInt(command.area.x), size.y - RoundToInt(command.area.Max().y), extent.x, extent.y};
        if (command.kind == Kind::Triangles) {
            std::size_t end = index + 1;
            while (end < commands.size() && DrawList::JoinsPrevious(commands, end))
                ++end;
            // This is only set where masks cannot be used; the shapes would otherwise show up as
            // art.
            if (!inMaskShape)
                DrawTriangles(std::span(commands).subspan(index, end - index));
            // The loop's own step then moves on to `end`, the first command outside the run.
            index = end - 1;
        } else if (!canMask) {
            // Shapes are skipped from here to the next mask command, after which the masked art is
            // drawn whole.
            inMaskShape = command.kind == Kind::BeginMask;
        } else if (command.kind == Kind::BeginMask) {
            ++depth;
            // Layers are reused, so what an earlier mask left in this area must go first. The mask
            // stays bound for its shapes.
            Fill(renderer, mask(), &area, {});
        } else if (command.kind == Kind::BeginMasked) {
            Fill(renderer, canvas(), &area, {});
        } else {
            // Drawing onto a clear layer left its colours multiplied by their alpha.
            const auto kept =
                command.side == MaskSide::Inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
            // The masked canvas is still bound. The mask adds no colour and only scales what is
            // there: under a mask alpha of 0.25, a pixel keeps a quarter of itself for the inside
            // and three quarters for the outside.
            CopyArea(renderer, mask(), area, SumOf(SDL_BLENDFACTOR_ZERO, kept));
            // Fetched before the depth drops, because canvas() depends on it. The result then goes
            // onto the canvas one level up, which may itself be masked.
            SDL_Texture* masked = canvas();
            --depth;
            SDL_SetRenderTarget(renderer, canvas());
            CopyArea(renderer, masked, area, SumOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
        }
    }
}

// Draws a run of commands that share the first one's page. Textures are brought up to date first,
// so pieces added since the last upload are there.
void GraphicsDevice::DrawTriangles(std::span<const DrawList::Command> run)
{
    const AtlasPage& page = *run.front().page;
    const PageTexture& textures = TexturesOf(run.front().page);
    if (!canMask) {
        // With straight colours, normal and additive art need different blend modes, so each
        // command is drawn by itself.
        for (const DrawList::Command& command : run) {
            joined.assign(command.points.begin(), command.points.end());
            DrawFromBands(renderer, joined, page, textures.bands,
                          command.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
        return;
    }
    joined.clear();
    for (const DrawList::Command& command : run) {
        for (DrawList::Point point : command.points) {
            // The blend goes into the colour itself, so that normal and additive commands share
            // one blend mode and can be drawn in one call.
            point.color = PremultipliedFor(point.color, command.blend);
            joined.push_back(point);
        }
    }
    DrawFromBands(renderer, joined, page, textures.bands,
                  SumOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
}

} // namespace engine
