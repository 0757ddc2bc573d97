/*
 * Declares a layout controller that sets its own object's size from a ratio, and leaves its
 * children where they are.
 */
#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

// The first two modes measure the parent, the others the object's own width or height.
ENGINE_ENUM(AspectMode, FitParent, CoverParent, HeightFromWidth, WidthFromHeight);

/// Keeps its object's proportions.
class AspectFitter : public LayoutComponent, public LayoutController {
public:
    static void Describe(TypeBuilder<AspectFitter>& type);

    /// Width divided by height.
    void SetRatio(float value) { SetForLayout(ratio, value); }

    void FitSelf(Axis axis) override;

private:
    AspectMode mode = AspectMode::FitParent;
    float ratio = 1;
};

} // namespace engine
