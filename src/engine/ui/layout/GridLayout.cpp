/*
 * Places children in equal cells. Shape() settles columns and rows, Span() turns a count into a
 * length, and both Measure() and ArrangeChildren() build on them. Without fixed counts the shape
 * depends on the width, so the width must be settled before the height.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(GridLayout, LayoutGroup);

void GridLayout::Describe(TypeBuilder<GridLayout>& type)
{
    ENGINE_FIELDS(type, cellSize, spacing, columns, rows);
}

glm::ivec2 GridLayout::Shape(int cells) const
{
    const auto groupsOf = [cells](int size) { return (cells + size - 1) / size; };
    constexpr float rounding = 0.001f;
    // One extra gap makes each cell cost the same: a width of 320 with cells of 100 and gaps of 10
    // gives 330 / 110 = 3.
    const int fitting = FloorToInt((InnerSize(AxisX) + spacing.x + rounding) / std::max(cellSize.x + spacing.x, 1.f));
    const int wanted = columns > 0 ? columns : rows > 0 ? groupsOf(rows) : fitting;
    // At least 1, since the next line divides by it; no cells give a shape of 0 by 0.
    const int perRow = std::max(1, std::min(wanted, cells));
    return {std::min(perRow, cells), groupsOf(perRow)};
}

float GridLayout::Span(Axis axis, int cells) const
{
    return cells * cellSize[axis] + std::max(cells - 1, 0) * spacing[axis];
}

SizeRequest GridLayout::Measure(Axis axis)
{
    const int cells = static_cast<int>(LaidOutChildren().size());
    const float padding = GetPadding().Total()[axis];
    // How many fit is not known before the width is, so this wishes for a rough square: 7 cells
    // ask for 3 columns.
    if (axis == AxisX && columns <= 0 && rows <= 0)
        return {padding + cellSize.x, padding + Span(axis, CeilToInt(std::sqrt(cells)))};
    const float size = padding + Span(axis, Shape(cells)[axis]);
    return {size, size};
}

void GridLayout::ArrangeChildren(Axis axis)
{
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int cells = static_cast<int>(children.size());
    const glm::ivec2 shape = Shape(cells);
    const float start = StartOffset(axis, Span(axis, shape[axis]));
    for (int i = 0; i < cells; ++i) {
        const int place = axis == AxisX ? i % shape.x : i / shape.x;
        PlaceChild(*children[i], axis, start + place * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

} // namespace engine
