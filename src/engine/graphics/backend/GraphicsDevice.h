#pragma once

#include "engine/graphics/DrawList.h"

#include <chrono>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// An SDL window, on the desktop or on a driver that shows nothing, with the textures that draw lists need on it.
class GraphicsDevice {
public:
    /// Opens a window on the desktop.
    GraphicsDevice(const std::string& title, int width, int height);
    ~GraphicsDevice();

    glm::ivec2 WindowSize() const;
    /// Larger than the window's size on a dense display.
    glm::ivec2 PixelSize() const;

    /// Sends what the pages hold that the device lacks, whether they are drawn now or later.
    void Send(std::span<const std::shared_ptr<AtlasPage>> atlasPages);
    /// What the textures of the atlas pages take, in bytes.
    std::size_t PageTextureBytes() const;
    void Present(const DrawList& list);
    Picture Capture(const DrawList& list, Color background);

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    /// Once sent, the pixels of a page's pieces live here alone: a texture for each band of the page that they lie in.
    struct PageTexture {
        std::weak_ptr<AtlasPage> page;
        std::vector<Texture> bands;
        std::size_t uploadedPieces = 0;
    };

    void Open(const std::string& title, int width, int height);
    void Close();
    Texture CreateTexture(glm::ivec2 size, int access);
    /// The page's textures with all its pieces on them.
    PageTexture& TexturesOf(const std::shared_ptr<AtlasPage>& page);
    /// A scratch picture as large as the one being drawn; 0 is for captures, and each nested mask has two more.
    SDL_Texture* Layer(std::size_t index);
    void Execute(const DrawList& list, bool toWindow, Color background);
    /// Draws a run of triangle commands on one page. Where the device blends premultiplied colours, the run is one
    /// call whatever the commands' blends; otherwise it is one call for each command.
    void DrawTriangles(std::span<const DrawList::Command> run);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    /// SDL's software renderer lacks the blends that masks need, and only clips to their bounds. It also keeps the
    /// atlas with plain colours, and blends each command on its own.
    bool canMask = false;
    /// Reused for the points of a run, with their colours multiplied by their alpha where the device can blend them
    /// so.
    std::vector<DrawList::Point> joined;
    std::vector<PageTexture> pages;
    /// The atlas's pixels let go of since the allocator last gave back its free memory.
    std::size_t bytesLetGo = 0;
    std::chrono::steady_clock::time_point lastTrim{};
    std::vector<Texture> layers;
    glm::ivec2 layerSize{0};
};

} // namespace engine
