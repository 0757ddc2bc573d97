/*
 * Converts a mesh to and from the flat lists that templates hold, and queues either the mesh or a
 * plain rectangle for drawing. The "mesh" property reads through RecordOf and writes through
 * SetMesh, and an empty point list stands for no mesh both ways. Draw then passes on what is set,
 * with the object's world matrix and a brush of tint and shared material.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

/// A flat mesh as templates write it. Without `triangles`, the points are the outline of a convex shape.
struct MeshRecord {
    static void Describe(TypeBuilder<MeshRecord>& type) { ENGINE_FIELDS(type, points, uv, colors, triangles); }

    std::vector<Vec2> points;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

MeshRecord RecordOf(const MeshRenderer& renderer)
{
    MeshRecord record;
    if (!renderer.mesh)
        return record;
    for (const Vertex& vertex : renderer.mesh->vertices) {
        // Only x and y are kept; SetMesh puts every vertex back at depth zero.
        record.points.emplace_back(vertex.position);
        record.uv.push_back(vertex.uv);
        record.colors.push_back(vertex.color);
    }
    record.triangles = renderer.mesh->triangles;
    return record;
}

void SetMesh(MeshRenderer& renderer, const MeshRecord& record)
{
    // A new mesh each time leaves other holders of the old one unaffected.
    renderer.mesh = record.points.empty() ? nullptr : std::make_shared<Mesh>();
    if (!renderer.mesh)
        return;
    Mesh& mesh = *renderer.mesh;
    for (std::size_t i = 0; i < record.points.size(); ++i)
        mesh.vertices.push_back(
            {.position = Vec3(record.points[i], 0), .color = i < record.colors.size() ? record.colors[i] : Color()});

    // Default uv need the bounds, so they wait until all positions are in. With x from 10 to 30, a
    // point at 15 gets 0.25.
    const Rect bounds = mesh.Bounds();
    const Vec2 extent = glm::max(bounds.Size(), Vec2(PositionTolerance));
    for (std::size_t i = 0; i < record.points.size(); ++i)
        mesh.vertices[i].uv = i < record.uv.size() ? record.uv[i] : (record.points[i] - bounds.Min()) / extent;

    mesh.triangles = record.triangles;
    // Fans out from point 0: four points give 0,1,2 and 0,2,3, fewer than three give nothing.
    for (int i = 2; record.triangles.empty() && i < std::ssize(record.points); ++i)
        mesh.AddTriangle(0, i - 1, i);
}

} // namespace

ENGINE_TYPE(MeshRenderer, Renderer);

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    ENGINE_FIELDS(type, size, color);
    type.Property("mesh", RecordOf, SetMesh);
}

void MeshRenderer::Draw(DrawList& list)
{
    const Brush brush{.tint = color, .material = SharedMaterial().get()};
    if (mesh)
        list.Add(*mesh, Owner()->WorldMatrix(), brush);
    else if (size != Vec2(0))
        list.Add(Rect::FromCorners(size / -2.f, size / 2.f), Owner()->WorldMatrix(), brush);
}

} // namespace engine
