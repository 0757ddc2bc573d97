#pragma once

#include "engine/animation/Gradient.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A line through points in the local space of a UI rectangle.
class LineGraphic : public Graphic {
public:
    static void Describe(TypeBuilder<LineGraphic>& type);

    /// Points spread evenly over the line's length, the first and the last on its ends.
    std::vector<Vec2> EvaluatePoints(int count) const;

    std::vector<Vec2> points;
    float width = 10;
    Gradient gradient;

protected:
    void BuildMesh(Mesh& mesh) override;
};

} // namespace engine
