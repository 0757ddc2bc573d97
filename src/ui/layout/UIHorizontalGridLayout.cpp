/*
 * Places equal cells along one row, with a wider gap between groups, and can drop them along an
 * arc. The horizontal position of a cell is set first, because its height and lean on the arc are
 * derived from it.
 */
#include "ui/layout/UIHorizontalGridLayout.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_TYPE(UIHorizontalGridLayout, LayoutGroup);

void UIHorizontalGridLayout::Describe(TypeBuilder<UIHorizontalGridLayout>& type)
{
    ENGINE_FIELDS(type, m_StartCorner, m_CellSize, m_Spacing, m_ConstraintCount, m_GroupsSpace, m_CurveScale,
                  m_CurveRotation, m_StartAxis, m_Constraint);
}

SizeRequest UIHorizontalGridLayout::Measure(Axis axis)
{
    // Asks for the padding and a single cell on either axis, however many cells the row holds.
    const float size = GetPadding().Total()[axis] + m_CellSize[axis];
    return {size, size};
}

void UIHorizontalGridLayout::ArrangeChildren(Axis axis)
{
    const std::vector<RectTransform*> cells = LaidOutChildren();
    const int count = static_cast<int>(cells.size());
    const Vec2 gaps = m_Spacing * static_cast<float>(count - 1);
    const Vec2 start(StartOffset(AxisX, m_CellSize.x * static_cast<float>(count) + gaps.x),
                     StartOffset(AxisY, m_CellSize.y));
    const bool fromRight = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool flat = std::abs(m_CurveScale) < PositionTolerance;
    for (int i = 0; i < count; ++i) {
        // From the right the order is reversed: of 5 cells, the first goes to column 4.
        const auto column = static_cast<float>(fromRight ? count - 1 - i : i);
        // Whole division numbers the groups: with 3 cells to a group, cells 0 to 2 are in group 0
        // and cell 3 starts group 1. The max keeps a count of 0 from dividing by zero.
        const auto group = static_cast<float>(i / std::max(m_ConstraintCount, 1));
        PlaceChild(*cells[i], AxisX,
                   start.x + (m_CellSize.x + m_Spacing.x) * column + group * std::max(m_GroupsSpace, 0.f),
                   m_CellSize.x);
        // A flat row skips the arc, which also keeps BendOntoArc from dividing by a radius near 0.
        if (axis == AxisY)
            PlaceChild(*cells[i], AxisY, start.y + (flat ? 0 : gaps.y + BendOntoArc(*cells[i]->Owner())), m_CellSize.y);
    }
}

float UIHorizontalGridLayout::BendOntoArc(SceneObject& cell) const
{
    const float x = cell.LocalPosition().x;
    // For a radius of 500, x = 0 gives no lean and x = 300 gives about -37 degrees. The clamp
    // keeps acos valid for cells beyond the radius.
    if (m_CurveRotation)
        cell.SetLocalAngle(glm::degrees(std::acos(std::clamp(x / m_CurveScale, -1.f, 1.f))) - 90);
    // For a radius of 500 and x = 300 the root is 400, so the result is 100. The abs keeps the
    // root real when x exceeds the radius.
    return m_CurveScale - std::sqrt(std::abs(m_CurveScale * m_CurveScale - x * x));
}
