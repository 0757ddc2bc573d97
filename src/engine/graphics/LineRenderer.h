#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// A band through a row of points, showing its material's sprite.
class LineRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void Draw(DrawList& list) override;

    int PointCount() const { return static_cast<int>(points.size()); }
    void SetPointCount(int count) { points.resize(std::max(count, 0), Vec3(0)); }
    void SetPoint(int index, Vec3 point) { points.at(index) = point; }
    void SetColors(Color start, Color end);

    std::vector<Vec3> points;
    /// Whether `points` are in the world rather than in the object's space.
    bool worldSpace = false;
    /// In world units. A negative `endWidth` keeps `width` all along.
    float width = 0.1f;
    float endWidth = -1;
    Color startColor;
    Color endColor;
    /// The sprite repeats once per unit instead of being stretched along the line.
    bool tiled = false;
};

} // namespace engine
