#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Lines its children up along one axis. They keep their own sizes, except along an axis that it controls.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetForLayout(spacing, value); }

    SizeRequest Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : direction(direction) {}

private:
    bool Controls(Axis axis) const { return axis == AxisX ? controlWidth : controlHeight; }
    SizeRequest RequestOf(const RectTransform& child, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);

    Axis direction;
    float spacing = 0;
    /// Children get the size that they ask for.
    bool controlWidth = false;
    bool controlHeight = false;
    /// All children share the room that is left over.
    bool expandWidth = false;
    bool expandHeight = false;
};

/// A row, from left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}
};

/// A column, from the top down.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}
};

} // namespace engine
