#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Gives its children equal cells, row by row. Without a number of columns or rows, a row holds as many as fit.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size) { SetForLayout(cellSize, size); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { SetForLayout(spacing, value); }
    void SetColumns(int count) { SetForLayout(columns, count); }

    SizeRequest Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

private:
    /// Columns and rows in use.
    glm::ivec2 Shape(int cells) const;
    float Span(Axis axis, int cells) const;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;
    int rows = 0;
};

} // namespace engine
