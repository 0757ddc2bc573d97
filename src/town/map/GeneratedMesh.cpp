/*
 * Builds a flat, four-cornered mesh in one colour and gives it to the renderer. Until GenerateMesh
 * runs, the component works on the mesh that the renderer already held at creation, so SetColor
 * repaints that one in place. Without a mesh the colour is just stored, and GenerateMesh uses it
 * later.
 */
#include "town/map/GeneratedMesh.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(GeneratedMesh, Component);

void GeneratedMesh::Describe(TypeBuilder<GeneratedMesh>& type)
{
    ENGINE_FIELDS(type, meshFilter, m_color, height, width);
    type.Alias("color", &GeneratedMesh::GetColor, &GeneratedMesh::SetColor);
    ENGINE_METHODS(type, GenerateMesh);
}

void GeneratedMesh::OnCreate()
{
    if (!mesh && meshFilter)
        mesh = meshFilter->mesh;
}

void GeneratedMesh::SetColor(Color value)
{
    m_color = value;
    if (mesh)
        for (Vertex& vertex : mesh->vertices)
            vertex.color = value;
}

void GeneratedMesh::GenerateMesh()
{
    const float h = height;
    const float w = width;
    auto built = std::make_shared<Mesh>();
    built->name = MESH_NAME;
    // The corners go round the outline: height 2 and width 4 give (0, 0), (1, 0.5), (3, -0.5) and
    // (2, -1).
    for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(h * 0.5f, h * 0.25f, 0),
                               Vec3(h * 0.5f + w * 0.5f, h * 0.25f - w * 0.25f, 0), Vec3(w * 0.5f, -w * 0.25f, 0)})
        built->vertices.push_back({.position = corner, .color = m_color});
    // Both triangles share the diagonal from corner 0 to corner 2.
    built->AddTriangle(0, 1, 2);
    built->AddTriangle(0, 2, 3);
    mesh = built;
    if (meshFilter)
        meshFilter->mesh = built;
}
