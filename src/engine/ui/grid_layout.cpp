/*
 * Places children in equal cells, with Shape as the common source of the column and row counts for
 * both Measure and Arrange. Unless a count is fixed, the columns follow from the horizontal room,
 * so the height depends on a width that has already been settled.
 */
#include "engine/ui/grid_layout.h"

namespace Engine {
namespace {

constexpr float kFitTolerance = 0.001f;

// For counts of zero or more: 7 cells by 3 give (7 + 2) / 3 = 3 lines.
int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
    type.Field("rows", &GridLayout::rows);
}
ENGINE_REGISTER(GridLayout);

LayoutWish GridLayout::Measure(Axis axis) const {
    const float length = LengthOf(Shape(int(LaidOutChildren().size()))[axis], axis) + padding.Total()[axis];
    // With neither count fixed, the grid can shrink to a single column, so its least width is one
    // cell plus the padding.
    const bool canReflow = axis == kHorizontal && columns <= 0 && rows <= 0;
    return {canReflow ? cellSize.x + padding.Total().x : length, length};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const Vec2Int shape = Shape(int(children.size()));
    const float start = AlignedStart(axis, LengthOf(shape[axis], axis));
    for (int i = 0; i < int(children.size()); ++i) {
        // Child 4 lands in column 1, row 1 when there are three columns, but in column 2, row 0
        // when there are two rows.
        const Vec2Int cell = rows > 0 ? Vec2Int(i / shape.y, i % shape.y) : Vec2Int(i % shape.x, i / shape.x);
        PlaceChild(*children[i], axis, start + float(cell[axis]) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

Vec2Int GridLayout::Shape(int cellCount) const {
    if (rows > 0) return {DivideRoundingUp(cellCount, rows), std::min(rows, cellCount)};
    // At least 1, so that zero-sized cells or a negative spacing cannot bring the divisor to zero.
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // The last cell needs no spacing after it, hence the extra one: a room of 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error just below 3
    // from losing a column.
    const int fitting = FloorToInt((Room(kHorizontal) + spacing.x) / pitch + kFitTolerance);
    const int across = columns > 0 ? columns : std::max(fitting, 1);
    return {std::min(across, cellCount), DivideRoundingUp(cellCount, across)};
}

float GridLayout::LengthOf(int cells, Axis axis) const {
    // One gap fewer than cells: three cells of 100 with spacing of 10 take 320.
    return cells > 0 ? float(cells) * (cellSize + spacing)[axis] - spacing[axis] : 0;
}

}  // namespace Engine
