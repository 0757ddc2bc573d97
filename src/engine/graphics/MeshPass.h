#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteImage.h"

namespace engine {

/// One run of a mesh into a draw list. It does by cutting triangles what a shader would do for each pixel:
/// clipping, filling, scrolling and repeating.
class MeshPass {
public:
    /// A vertex on its way: in pixels, with its `place` from 0 to 1 across the mesh's bounds.
    struct Corner {
        Vec2 position, uv, place;
        Color color;
    };
    using Polygon = std::vector<Corner>;

    MeshPass(DrawList& list, const Mesh& mesh, const Mat4& toWorld, const Brush& brush);

    /// Draws the mesh as the brush and its material say.
    void Draw();
    /// Draws only the mesh's coverage, for a mask.
    void DrawShape(float cutoff);
    /// Adds a share of the sprite's own colours on top.
    void Brighten(float amount);
    /// Adds a slanted streak of light; `location` runs from 0 to 1 across the mesh.
    void Streak(float location, float halfWidth, float power);
    /// Adds a soft ring of light around a point of the viewport.
    void Ring(Vec2 center, float radius, float power);

private:
    using Shading = std::function<void(Polygon&)>;

    void ReadMaterial(const Material& material);
    void Run(SpriteLook look, Blend blend, const Shading& shading = {});
    bool UsesSecondSprite(std::size_t triangle) const;
    void Load(std::size_t triangle, Polygon& polygon) const;
    float NeededScale(bool second) const;
    void Trim(Polygon& polygon) const;
    void EmitRepeating(const Polygon& polygon, const AtlasRegion& region, Blend blend);
    void Emit(const Polygon& polygon, const AtlasRegion& region, Blend blend);

    DrawList& list;
    const Mesh& mesh;
    Mat4 toPixels;
    Brush brush;
    Rect bounds;
    const Sprite* secondSprite = nullptr;
    Vec2 tiling{1};
    Vec2 offset{0};
    /// The sprite was moved up or down and leaves the rest of the mesh empty.
    bool lifted = false;
    float filled = 1;
    Vec2 fillDirection{0, 1};
};

} // namespace engine
