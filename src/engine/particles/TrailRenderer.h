#pragma once

#include <deque>

#include "engine/animation/Gradient.h"
#include "engine/graphics/Renderer.h"
#include "engine/tween/Curve.h"

namespace engine {

/// A fading band along the way that its object has lately moved, in the world or under a canvas.
class TrailRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// Forgets the way so far; call it after a jump that should leave no band.
    void Clear() { marks.clear(); }
    void Draw(DrawList& list) override;

    /// How many seconds back the band reaches.
    float time = 0.25f;
    float width = 0.3f;
    /// Both run from the object (0) to the end of the band (1).
    Curve widthOverTrail{{{0, 1}, {1, 0}}};
    Gradient colorOverTrail;
    Color color;
    /// Stretched along the band; without one, the material's.
    Asset<Sprite> sprite;
    bool additive = false;
    /// Also takes the `color` of the nearest particle system above.
    bool parentColor = false;

protected:
    void OnStart() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    /// Newest first.
    std::deque<Mark> marks;
    double clock = 0;
};

} // namespace engine
