#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// Overrides the size that its object asks of a layout. A value of -1 leaves the wish to the object's other components.
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    Vec2 MinSize() const { return min; }
    void SetMinSize(Vec2 size) { SetForLayout(min, size); }
    Vec2 PreferredSize() const { return preferred; }
    void SetPreferredSize(Vec2 size) { SetForLayout(preferred, size); }
    void SetPreferredWidth(float width) { SetPreferredSize({width, preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferredSize({preferred.x, height}); }
    Vec2 Flexible() const { return flexible; }
    void SetFlexible(Vec2 weights) { SetForLayout(flexible, weights); }
    /// Whether the parent's layout group leaves the object alone.
    bool IgnoresLayout() const { return ignore; }
    void SetIgnoresLayout(bool value) { SetForLayout(ignore, value); }

    SizeRequest Measure(Axis axis) override { return {min[axis], preferred[axis], flexible[axis]}; }
    int LayoutPriority() const override { return 1; }

private:
    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    bool ignore = false;
};

} // namespace engine
