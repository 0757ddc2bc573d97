/*
 * Replaces the image's mesh with a triangle fan whose centre vertex has one colour and whose rim
 * vertices have another, so the colours blend outwards.
 */
#include "ui/effects/RadialGradient.h"

#include "engine/graphics/Mesh.h"
#include "engine/reflect/Describe.h"
#include <numbers>

using namespace engine;

ENGINE_TYPE(RadialGradient, Component);

void RadialGradient::Describe(TypeBuilder<RadialGradient>& type)
{
    ENGINE_FIELDS(type, color0, color1, points);
}

void RadialGradient::ModifyMesh(Mesh& mesh)
{
    if (mesh.vertices.size() < 3)
        return;
    // Vertices 0 and 2 serve as opposite corners. They are copied because Clear empties the mesh
    // before the new vertices are made.
    const Vertex low = mesh.vertices[0];
    const Vertex high = mesh.vertices[2];
    const auto vertexAt = [&](Vec2 direction, Color color) {
        // A direction from -1 to 1 becomes a share of the UV range from 0 to 1: (1, 0) gives the
        // high u and the middle v.
        return Vertex{
            {direction * Vec2(high.position), 0}, low.uv + (direction * 0.5f + 0.5f) * (high.uv - low.uv), color};
    };
    mesh.Clear();
    mesh.vertices.push_back(vertexAt(Vec2(0), color0));
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        mesh.vertices.push_back(vertexAt({std::cos(angle), std::sin(angle)}, color1));
    }
    // The modulo closes the fan. With 4 points, corner 4 gives 4 % 4 + 1 = 1, hence the triangle
    // 0, 1, 4.
    for (int corner = 1; corner <= points; ++corner)
        mesh.AddTriangle(0, corner % points + 1, corner);
}
