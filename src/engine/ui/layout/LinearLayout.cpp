/*
 * Measures and arranges children in a line, treating the line's own direction and the one across
 * it differently. Both passes take each child's wish from `RequestOf`. Along the line wishes add
 * up and `ArrangeAlong` shares the room out; across it the greatest wish counts and
 * `ArrangeAcross` fits each child alone.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(LinearLayout, LayoutGroup);
ENGINE_TYPE(HorizontalLayout, LinearLayout);
ENGINE_TYPE(VerticalLayout, LinearLayout);

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type)
{
    ENGINE_FIELDS(type, spacing, controlWidth, controlHeight, expandWidth, expandHeight);
}

SizeRequest LinearLayout::RequestOf(const RectTransform& child, Axis axis) const
{
    const float ownSize = child.Size()[axis];
    // A child whose size is not controlled asks for exactly what it has, so it neither shrinks nor
    // grows.
    SizeRequest request = Controls(axis) ? Layout::Measure(*child.Owner(), axis) : SizeRequest{ownSize, ownSize, 0};
    if (axis == AxisX ? expandWidth : expandHeight)
        request.flexible = std::max(request.flexible, 1.f);
    return request;
}

SizeRequest LinearLayout::Measure(Axis axis)
{
    const auto combine = [&](float& total, float part) {
        total = axis == direction ? total + part : std::max(total, part);
    };
    const std::vector<RectTransform*> children = LaidOutChildren();
    SizeRequest total{0, 0, 0};
    for (const RectTransform* child : children) {
        const SizeRequest request = RequestOf(*child, axis);
        combine(total.min, request.min);
        combine(total.preferred, request.preferred);
        combine(total.flexible, request.flexible);
    }
    // The count is unsigned, so without the check for an empty list `size() - 1` would wrap to a
    // huge number.
    const float gaps = axis == direction && !children.empty() ? spacing * (children.size() - 1) : 0;
    const float extra = gaps + GetPadding().Total()[axis];
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayout::ArrangeChildren(Axis axis)
{
    axis == direction ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong(Axis axis)
{
    const SizeRequest total = Measure(axis);
    const float room = Rectangle().Size()[axis];
    // Totals include padding and gaps, so they compare with the full size. With a minimum of 100,
    // a preferred 200 and room for 150, growth is 0.5 and each child gets half of its way from
    // minimum to preferred.
    const float growth = InverseLerp(total.min, total.preferred, room);
    // Room of 260 against a preferred 200 and a total weight of 2 gives 30 per weight.
    const float surplusPerWeight = total.flexible > 0 ? std::max(room - total.preferred, 0.f) / total.flexible : 0;
    const float used = Mix(total.min, total.preferred, growth) + surplusPerWeight * total.flexible;

    float offset = StartOffset(axis, used - GetPadding().Total()[axis]);
    for (RectTransform* child : LaidOutChildren()) {
        const SizeRequest request = RequestOf(*child, axis);
        const float cell = Mix(request.min, request.preferred, growth) + surplusPerWeight * request.flexible;
        const float size = Controls(axis) ? cell : request.preferred;
        // An uncontrolled child may be smaller than its cell: 60 in a cell of 100, centred, moves
        // in by 20.
        PlaceChild(*child, axis, offset + (cell - size) * AlignmentAlong(axis), size);
        offset += cell + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis)
{
    const float room = InnerSize(axis);
    for (RectTransform* child : LaidOutChildren()) {
        const SizeRequest request = RequestOf(*child, axis);
        const bool fills = Controls(axis) && request.flexible > 0;
        // The minimum wins over the room, so a child may stick out but is never squeezed below it.
        const float size = std::max(request.min, fills ? room : std::min(room, request.preferred));
        PlaceChild(*child, axis, StartOffset(axis, size), size);
    }
}

} // namespace engine
