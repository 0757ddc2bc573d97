#pragma once

#include "match3/specials/effects/beams/TetheredLine.h"

namespace Match3Engine {

class SmoothLightning;

/// A curve between two objects through a few points that jump about. Only templates and scenes hold one.
class SmoothLightning1 : public TetheredLine {
public:
    static void Describe(TypeBuilder<SmoothLightning1>& type);

    /// These make a `SmoothLightning` of `bend` points.
    static Ref<SmoothLightning> Create(int bend, Ref<SceneObject> start, Ref<SceneObject> end);
    static Ref<SmoothLightning> Create(int bend, Ref<SceneObject> start, Ref<SceneObject> end, Color color);
    static Ref<SmoothLightning> Create(int bend, Ref<SceneObject> start, Ref<SceneObject> end, Color startColor,
                                       Color endColor);

    void OnStart() override;
    void Update() override;

private:
    Routine FadeOut() override;

    /// Points of the line for each point that it runs through.
    float smoothness = 1;
    /// The number of jumping points.
    int bend = 2;
    bool setColors = false;
    /// Jumps a second.
    float frequency = 3;
    double lastTime = -100;
    /// How far each jumping point is off the straight line.
    std::vector<Vec3> bendPoint;
    float distance = 0;
    /// The ends and the jumping points between them, which the curve runs through.
    std::vector<Vec3> points;
};

} // namespace Match3Engine
