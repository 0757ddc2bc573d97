#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Scales the root canvas on its object so that a design size fills the screen.
class CanvasScaler : public UiComponent {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    /// 0 keeps the design's width, 1 its height; values between blend the two scales geometrically.
    float Match() const { return match; }
    void SetMatch(float value);
    /// Screen pixels to a UI unit.
    float ScaleFor(Vec2 screenSize) const;

    Vec2 referenceResolution{1080, 1920};
    /// Scales further down where `Match` would cut off a part of the design, as in a wide desktop window.
    bool keepWhole = false;

private:
    float match = 0;
};

} // namespace engine
