#pragma once

#include "engine/graphics/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// An SDL window, shown or off screen, with the textures that draw lists need on it.
class GraphicsDevice {
public:
    /// Opens a window on the desktop.
    GraphicsDevice(const std::string& title, int width, int height);
    /// Draws without a display.
    GraphicsDevice();
    ~GraphicsDevice();

    bool IsShown() const { return shown; }
    glm::ivec2 WindowSize() const;
    /// Larger than the window's size on a dense display.
    glm::ivec2 PixelSize() const;

    void Present(const DrawList& list);
    Picture Capture(const DrawList& list, Color background);

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    struct PageTexture {
        std::weak_ptr<AtlasPage> page;
        Texture texture;
        std::size_t uploadedPieces = 0;
    };

    void Open(const std::string& title, int width, int height);
    void Close();
    Texture CreateTexture(glm::ivec2 size, int access);
    SDL_Texture* TextureOf(const std::shared_ptr<AtlasPage>& page);
    /// A scratch picture as large as the one being drawn; 0 is for captures, and each nested mask has two more.
    SDL_Texture* Layer(std::size_t index);
    void Execute(const DrawList& list, bool toWindow, Color background);
    void DrawTriangles(const DrawList::Command& command);

    bool shown = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    /// SDL's software renderer lacks the blends that masks need, and only clips to their bounds.
    bool canMask = false;
    std::vector<PageTexture> pages;
    std::vector<Texture> layers;
    glm::ivec2 layerSize{0};
};

} // namespace engine
