#pragma once

#include "core/Basics.h"
#include "engine/tween/Curve.h"

namespace engine {
class LineRenderer;
}

namespace Match3Engine {

/// A wavy beam that grows from one object toward another, wiggles and is gone. It fades when an end disappears.
class MoveToBomb : public Component {
public:
    static void Describe(TypeBuilder<MoveToBomb>& type);

    static Ref<MoveToBomb> Create(Ref<SceneObject> start, Ref<SceneObject> end);
    void Fade() { StartRoutine(FadeRoutine()); }

    void OnCreate() override;
    void Update() override;

    /// The density of the waves: less on a short beam.
    float percentValue = 1;

private:
    void Grow();
    /// `calm` runs from 0 to 1, at which the wave stands still.
    void Bend(float calm);
    Routine FadeRoutine();

    static inline float startToEnddistance = 0;
    /// The clock runs only for beams that `Create` has made.
    static inline bool isCreate = false;

    Ref<SceneObject> start, end;
    /// The number of points.
    int bend = 10;
    Color startColor, endColor;
    std::vector<engine::Curve> lineCurveArray, factorCurveArray;
    float speed = 10;
    /// The length at which the wave has its full width.
    float minLength = 2;
    float fadeSpeed = 1;
    float moveSpeed = 5;
    std::string sortingLayer = "Particles";
    int sortingOrder = 0;

    Ref<engine::LineRenderer> line;
    int lineRandomIndex = 0;
    int factorRandomIndex = 0;
    float timer = 0;
    float distance = 1;
    float shift = 0;
    bool destroing = false;
    Vec3 a{0}, b{0};
};

} // namespace Match3Engine
