/*
 * Builds a ribbon mesh from the points anew at each draw, working on a copy that is moved to world
 * space, so the list gets an identity matrix.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(LineRenderer, Renderer);

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    ENGINE_FIELDS(type, points, worldSpace, width, endWidth, startColor, endColor, tiled);
}

void LineRenderer::SetColors(Color start, Color end)
{
    startColor = start;
    endColor = end;
}

void LineRenderer::Draw(DrawList& list)
{
    std::vector<Vec3> path = points;
    if (!worldSpace) {
        for (Vec3& point : path)
            point = Owner()->LocalToWorld(point);
    }

    Mesh band;
    band.AddRibbon(
        path, [&](float share) { return endWidth < 0 ? width : Mix(width, endWidth, share); },
        [&](float share) { return Mix(startColor, endColor, share); });
    if (tiled) {
        // Until here u runs from 0 to 1. On a path 5 units long it now reaches 5, which shows the
        // sprite five times.
        const float length = PathLength(path);
        for (Vertex& vertex : band.vertices)
            vertex.uv.x *= length;
    }
    list.Add(band, Mat4(1), {.material = SharedMaterial().get(), .repeat = tiled});
}

} // namespace engine
