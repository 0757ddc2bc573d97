#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

class AtlasPage;

/// What a mesh is drawn with. Without a sprite it takes the material's, or else plain white.
struct Brush {
    const Sprite* sprite = nullptr;
    Color tint;
    const Material* material = nullptr;
    Blend blend = Blend::Normal;
    bool grey = false;
    /// The sprite repeats where the uv leave 0..1.
    bool repeat = false;
};

/// Which side of a mask stays visible.
ENGINE_ENUM(MaskSide, None, Inside, Outside);

/// The triangles of one picture in drawing order. Neighbours with the same atlas page and blend merge into one
/// command, whatever their sprites, tints and clip rectangles; neighbouring commands of one page are then drawn in
/// one call, whatever their blends, since the device blends premultiplied colours.
class DrawList {
public:
    /// A vertex as the backend takes it: pixels from the top-left, and coordinates on an atlas page.
    struct Point {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// One draw call, or a step in the making of a masked layer.
    struct Command {
        enum class Kind { Triangles, BeginMask, BeginMasked, EndMasked };

        Kind kind = Kind::Triangles;
        std::shared_ptr<AtlasPage> page;
        Blend blend = Blend::Normal;
        std::vector<Point> points;
        /// The pixels that a mask step touches, from the bottom-left.
        Rect area;
        MaskSide side = MaskSide::None;
    };

    /// Starts with world space being the pixels of the picture, from its bottom-left.
    explicit DrawList(Vec2 pixelSize);

    Vec2 PixelSize() const { return pixelSize; }
    const Mat4& WorldToPixels() const { return worldToPixels; }
    void SetWorldToPixels(const Mat4& matrix) { worldToPixels = matrix; }
    /// Fades all that is added from now on.
    void SetOpacity(float value) { opacity = value; }
    /// How many pixels one local unit covers.
    float PixelsPerUnit(const Mat4& toWorld) const;

    void Add(const Mesh& mesh, const Mat4& toWorld, const Brush& brush = {});
    /// Stretches the brush's sprite over a local rectangle.
    void Add(const Rect& rect, const Mat4& toWorld, const Brush& brush = {});
    /// Draws a sprite at its own size, with its pivot on the local origin.
    void Add(const Sprite& sprite, const Mat4& toWorld, Color tint = {}, Blend blend = Blend::Normal);

    /// Cuts what follows to the box around a local rectangle, within any outer clip. Costs no draw call.
    void PushClip(const Rect& rect, const Mat4& toWorld);
    void PopClip();

    /// Multiplies what follows by the alpha of a shape (`Inside`) or by its opposite. With a `cutoff` above 0
    /// the shape is solid wherever its alpha reaches that. Masks nest; each costs a few draw calls.
    void PushMask(const Mesh& shape, const Mat4& toWorld, const Sprite* sprite, MaskSide side = MaskSide::Inside,
                  float cutoff = 0);
    /// The same in steps, for a mask of several shapes: begin, add the shapes, apply.
    void BeginMask();
    void AddMaskShape(const Mesh& shape, const Mat4& toWorld, const Sprite* sprite, float cutoff = 0,
                      float opacity = 1);
    void ApplyMask(MaskSide side);
    void PopMask();
    /// Ends the clips and masks that a failed renderer left open.
    void CloseAll();

    const std::vector<Command>& Commands() const { return commands; }
    /// Whether the command at `index` is drawn in the same call as the one before it.
    static bool JoinsPrevious(const std::vector<Command>& commands, std::size_t index);
    int DrawCalls() const;

private:
    friend class MeshPass;

    void AddThroughHole(const Mesh& mesh, const Mat4& toWorld, const Brush& brush);
    void AddWithHighlights(const Mesh& mesh, const Mat4& toWorld, const Brush& brush);
    std::vector<Point>& BatchFor(const std::shared_ptr<AtlasPage>& page, Blend blend);
    void PushPixelClip(const Rect& rect);

    Vec2 pixelSize;
    Mat4 worldToPixels{1};
    float opacity = 1;
    std::vector<Rect> clips;
    /// The `BeginMask` commands that are still open.
    std::vector<std::size_t> openMasks;
    std::vector<Command> commands;
    /// Reused for single rectangles.
    Mesh quad;
};

} // namespace engine
