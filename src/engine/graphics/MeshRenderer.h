#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Shows a mesh with its material's sprite. Without a mesh it shows a rectangle of `size` around the object.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    void Draw(DrawList& list) override;

    /// Held, not copied: later changes to the mesh show.
    std::shared_ptr<Mesh> mesh;
    Vec2 size{0};
    Color color;
};

} // namespace engine
