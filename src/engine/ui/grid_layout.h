#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// Puts its children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    LayoutWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0: as many as fit.
    int columns = 0;
    /// Above 0, it has that many rows and fills column by column, for a strip that scrolls sideways.
    int rows = 0;

private:
    /// Columns and rows.
    Vec2Int Shape(int cellCount) const;
    float LengthOf(int cells, Axis axis) const;
};

}  // namespace Engine
