/*
 * Spreads a small pool of cells over a long row of items. A new position is stored and passed to
 * `PlaceCells`, which makes missing cells, gives each its item or hides it, and fills those whose
 * item changed, or all shown ones on a refresh. An index of -1 marks a cell without an item, so
 * its next fill counts as new.
 */
#include "engine/ui/recycling_view.h"

namespace Engine {
namespace {

constexpr float kMinCellInterval = 0.01f;
/// A cell exactly at an end of the view is shown, whatever the rounding.
constexpr float kEdgeTolerance = 1e-4f;

}  // namespace

void RecyclingCell::Describe(Type<RecyclingCell>& type) { type.Base<UiElement>(); }
ENGINE_REGISTER(RecyclingCell);

void RecyclingCell::UpdatePosition(float position) { GetRectTransform().SetAnchors({position, 0.5f}); }

void RecyclingView::Describe(Type<RecyclingView>& type) {
    type.Base<UiElement>();
    type.Field("cellTemplate", &RecyclingView::cellTemplate).Required();
    type.Field("cellContainer", &RecyclingView::cellContainer);
    type.Field("cellInterval", &RecyclingView::cellInterval);
    type.Field("cellOffset", &RecyclingView::cellOffset);
    type.Field("loop", &RecyclingView::loop);
    type.Field("keepUpdating", &RecyclingView::keepUpdating);
    type.Field("controller", &RecyclingView::controller);
}
ENGINE_REGISTER(RecyclingView);

void RecyclingView::UpdatePosition(float position) {
    m_position = position;
    PlaceCells(false);
}

void RecyclingView::RefreshCells() { PlaceCells(true); }

void RecyclingView::Wake() {
    if (!controller) return;
    controller->loop = loop;
    controller->onPositionChanged.Add(this, &RecyclingView::UpdatePosition);
    UpdatePosition(controller->Position());
}

void RecyclingView::LateUpdate() {
    if (keepUpdating) PlaceCells(false);
}

void RecyclingView::ForgetShownItems() {
    // Only the index goes; the cells stay as they are until the next `PlaceCells` finds a
    // difference and fills them as new.
    for (const Ref<RecyclingCell>& cell : m_cells) cell->m_dataIndex = -1;
}

void RecyclingView::MakeCells(int count) {
    while (int(m_cells.size()) < count) {
        const Ref<Transform> parent = cellContainer ? cellContainer : GetTransform();
        RecyclingCell& cell = *Instantiate(cellTemplate, {.parent = parent})->GetComponent<RecyclingCell>();
        m_cells.emplace_back(cell);
        OnCellMade(cell);
    }
}

void RecyclingView::PlaceCells(bool refresh) {
    const int itemCount = ItemCount();
    const float interval = std::max(cellInterval, kMinCellInterval);
    // An interval of 0.2 gives 5 + 1 = 6 cells, since places at 0 and at 1 can both be in view.
    // The pool never shrinks.
    if (itemCount > 0) MakeCells(FloorToInt(1 / interval + 2 * kEdgeTolerance) + 1);

    // Places are counted like items but never wrapped, so that a cell keeps its item for as long as that is in view.
    const int cellCount = int(m_cells.size());
    // The first place inside the view: position 0, offset 0.5 and interval 0.2 give the ceiling of
    // about -2.5, so -2, which lies at 0.1.
    const int first = CeilToInt(m_position - cellOffset / interval - kEdgeTolerance);
    for (int place = first; place < first + cellCount; ++place) {
        // With 6 cells, place 7 takes cell 1, so scrolling by one place hands on just the cell
        // that left.
        RecyclingCell& cell = *m_cells[WrapIndex(place, cellCount)];
        const float position = cellOffset + (float(place) - m_position) * interval;
        const int index = loop ? WrapIndex(place, itemCount) : place;
        const bool shown = index >= 0 && index < itemCount && position <= 1 + kEdgeTolerance;
        // Set before `FillCell`, which looks the item up by this index.
        const int before = std::exchange(cell.m_dataIndex, shown ? index : -1);
        cell.SetActive(shown);
        if (!shown) continue;
        if (refresh || before != index) FillCell(cell, before != index);
        cell.UpdatePosition(Clamp01(position));
    }
}

}  // namespace Engine
