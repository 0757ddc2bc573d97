#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
}

namespace Match3Engine {

/// The shape of the lit hole in a tutorial's dark overlay.
struct FUEMaskProperties {
    static void Describe(TypeBuilder<FUEMaskProperties>& type);

    bool IsSliced() const { return slice != engine::Vec4(0); }
    /// A copy to show and animate. If it is sliced it has a sprite of its own, with that border.
    FUEMaskProperties Copy() const;

    bool isOn = false;
    /// The frame around the hole.
    Asset<engine::Sprite> sprite;
    /// In the world; the step sets it.
    Vec2 position{0};
    Vec2 size{0};
    /// Left, bottom, right, top.
    engine::Vec4 slice{0};
    Vec2 pivot{0.5f};
    Vec2 scale{1};
    /// Unless it is 0, multiplies the start (x) and the end (y) of the hole's shrinking.
    Vec2 additionalScale{0};
    bool flipXY = false;
    bool mirrorX = false;
    bool mirrorY = false;
    float opacity = 1;
};

} // namespace Match3Engine
