#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// The base of components that place their active children. Offsets count from the left and from the top.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    const Padding& GetPadding() const { return padding; }
    void SetPadding(Padding value) { SetForLayout(padding, value); }
    Alignment ChildAlignment() const { return alignment; }
    void SetChildAlignment(Alignment value) { SetForLayout(alignment, value); }

    /// Marks the groups whose children came, went or changed places.
    static void NoticeTreeChanges();

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    /// The group's size without its padding.
    float InnerSize(Axis axis) const;
    /// 0 if children keep to the left or top, 1 if to the right or bottom.
    float AlignmentAlong(Axis axis) const;
    /// Where content of the given size starts when it is aligned inside the padding.
    float StartOffset(Axis axis, float contentSize) const;
    /// Anchors a child to the top-left corner and gives it an offset and a size along one axis.
    static void PlaceChild(RectTransform& child, Axis axis, float offset, float size);

private:
    Padding padding;
    Alignment alignment = Alignment::Center;
    std::vector<Ref<SceneObject>> knownChildren;
};

} // namespace engine
