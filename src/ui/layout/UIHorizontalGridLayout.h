#pragma once

#include "core/Basics.h"
#include "engine/ui/layout/LayoutGroup.h"

/// Lays equal cells out in one row, in groups, flat or bent along an arc.
class UIHorizontalGridLayout : public engine::LayoutGroup {
public:
    /// A right corner runs the row from right to left.
    ENGINE_NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
    ENGINE_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount);

    static void Describe(TypeBuilder<UIHorizontalGridLayout>& type);

    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner value) { SetForLayout(m_StartCorner, value); }
    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 value) { SetForLayout(m_CellSize, value); }
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 value) { SetForLayout(m_Spacing, value); }
    /// The cells of one group.
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int value) { SetForLayout(m_ConstraintCount, std::max(value, 1)); }
    /// The extra gap after each group.
    float GroupsSpace() const { return m_GroupsSpace; }
    void SetGroupsSpace(float value) { SetForLayout(m_GroupsSpace, std::max(value, 0.f)); }
    /// The arc's radius; 0 is flat.
    float CurveScale() const { return m_CurveScale; }
    void SetCurveScale(float value) { SetForLayout(m_CurveScale, value); }
    /// Whether cells lean with the arc.
    bool CurveRotation() const { return m_CurveRotation; }
    void SetCurveRotation(bool value) { SetForLayout(m_CurveRotation, value); }

    engine::SizeRequest Measure(engine::Axis axis) override;
    void ArrangeChildren(engine::Axis axis) override;

private:
    /// Turns the cell if asked to, and returns how far below the top of the arc it stands.
    float BendOntoArc(SceneObject& cell) const;

    Corner m_StartCorner = Corner::UpperLeft;
    Vec2 m_CellSize{100};
    Vec2 m_Spacing{0};
    int m_ConstraintCount = 3;
    float m_GroupsSpace = 0;
    float m_CurveScale = 0;
    bool m_CurveRotation = true;
    /// Templates may set these as for a full grid; the row stays one row.
    engine::Axis m_StartAxis = engine::AxisX;
    Constraint m_Constraint = Constraint::FixedRowCount;
};
