#pragma once

#include "core/Basics.h"

namespace engine {
struct Mesh;
class MeshRenderer;
} // namespace engine

/// A flat diamond of the town's isometric ground grid that marks where something may be placed, in one colour.
class GeneratedMesh : public Component {
public:
    static void Describe(TypeBuilder<GeneratedMesh>& type);

    static constexpr const char* MESH_NAME = "GeneratedMesh";

    Color GetColor() const { return m_color; }
    /// Also paints every corner of the mesh.
    void SetColor(Color value);

    /// Builds the diamond, `height` along one side of the grid and `width` along the other, and shows it.
    void GenerateMesh();

    void OnCreate() override;

    Ref<engine::MeshRenderer> meshFilter;
    /// The mesh shown, the renderer's own unless it is built anew.
    std::shared_ptr<engine::Mesh> mesh;
    float height = 1;
    float width = 1;

private:
    Color m_color = Color::Black();
};
