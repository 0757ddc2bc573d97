/*
 * Gives layout groups their shared geometry and notices when their active children change. Enabled
 * groups stand in a common set, which `NoticeTreeChanges` walks to compare each group's children
 * with the list it remembered. Derived groups take their children from `LaidOutChildren`, work out
 * offsets from the top-left and hand them to `PlaceChild`.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/EnabledSet.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

ENGINE_TYPE(LayoutGroup, Component);

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    ENGINE_FIELDS(type, padding, alignment);
}

void LayoutGroup::NoticeTreeChanges()
{
    static std::uint64_t seenVersion = 0;
    // While the tree's version stands still no group is looked at, so idle frames cost next to
    // nothing.
    if (std::exchange(seenVersion, SceneObject::TreeVersion()) == SceneObject::TreeVersion())
        return;
    static std::vector<Ref<SceneObject>> present;
    for (LayoutGroup* group : EnabledSet<LayoutGroup>::All()) {
        present.clear();
        std::ranges::copy_if(group->Owner()->ChildList(), std::back_inserter(present),
                             [](const Ref<SceneObject>& child) { return child->IsActive(); });
        if (present != group->knownChildren) {
            group->knownChildren = present;
            group->MarkLayoutDirty();
        }
    }
}

void LayoutGroup::OnEnable()
{
    EnabledSet<LayoutGroup>::Add(*this);
    MarkLayoutDirty();
}

void LayoutGroup::OnDisable()
{
    EnabledSet<LayoutGroup>::Remove(*this);
    MarkLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const
{
    std::vector<RectTransform*> children;
    for (const Ref<SceneObject>& child : Owner()->ChildList()) {
        RectTransform* rectangle = RectTransform::Find(*child);
        if (rectangle && child->IsActive() &&
            !AnyEnabled<LayoutElement>(*child, std::mem_fn(&LayoutElement::IgnoresLayout)))
            children.push_back(rectangle);
    }
    return children;
}

float LayoutGroup::InnerSize(Axis axis) const
{
    return Rectangle().Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignmentAlong(Axis axis) const
{
    // Alignment points have y growing upwards while offsets grow downwards, hence the flip.
    return axis == AxisX ? PointOf(alignment).x : 1 - PointOf(alignment).y;
}

float LayoutGroup::StartOffset(Axis axis, float contentSize) const
{
    // With a left padding of 10, an inner width of 100 and centred content of 60, this gives 10 +
    // 40 * 0.5 = 30.
    return (axis == AxisX ? padding.left : padding.top) + (InnerSize(axis) - contentSize) * AlignmentAlong(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float offset, float size)
{
    // The size is read before the anchors move, and once both anchors share a point the size delta
    // is the size itself. Without this the other axis would lose its size.
    if (const Vec2 corner(0, 1); child.AnchorMin() != corner || child.AnchorMax() != corner) {
        const Vec2 keptSize = child.Size();
        child.SetAnchors(corner, corner);
        child.SetSizeDelta(keptSize);
    }
    child.SetSize(axis, size);
    if (axis == AxisX)
        child.SetAnchoredX(offset + size * child.Pivot().x);
    else
        child.SetAnchoredY(-offset - size * (1 - child.Pivot().y));
}

} // namespace engine
