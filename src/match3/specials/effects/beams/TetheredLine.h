#pragma once

#include "core/Basics.h"

namespace engine {
class LineRenderer;
}

namespace Match3Engine {

/// The base of lines between two objects. When either is gone or hidden, the line stays where it is and fades.
class TetheredLine : public Component {
public:
    static void Describe(TypeBuilder<TetheredLine>& type);

    void Fade();

    Ref<SceneObject> start, end;
    Color startColor, endColor;

protected:
    void FindLine();
    /// Updates `a` and `b`.
    void FollowEnds();
    /// Ends when nothing shows any more.
    virtual Routine FadeOut() = 0;

    Ref<engine::LineRenderer> line;
    Vec3 a{0}, b{0};

private:
    Routine FadeAndDestroy();

    std::string sortingLayer = "Particles";
    int sortingOrder = 0;
    bool destroing = false;
};

} // namespace Match3Engine
