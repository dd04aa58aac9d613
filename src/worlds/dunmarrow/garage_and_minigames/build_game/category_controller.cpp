/*
 * Fills the panel with one cell for each available category and keeps one of them selected.
 * `Start` builds the cells, lays them out once and then fires the first cell's click, so the
 * opening selection takes the same path as a tap. `Select` keeps the chosen cell, its category
 * index and the `IsSelected` flag in step, raises `clickEvent` and enlarges the cell.
 */
#include "worlds/dunmarrow/garage_and_minigames/build_game/category_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/panel_cells.h"

using namespace Engine;

namespace DM {

void CategoryModel::Describe(Type<CategoryModel>& type) {
    type.Field("background", &CategoryModel::background).Required();
    type.Field("iconImage", &CategoryModel::iconImage).Required();
    type.Field("button", &CategoryModel::button).Required();
}
ENGINE_REGISTER(CategoryModel);

void CategoryModel::Show(const BuildGameConfiguration::Category& category) {
    Owner().SetName(category.label);
    background->color = category.cellBackground;
    iconImage->sprite = category.icon;
}

void CategoryController::LayoutGroupUtility::Describe(Type<LayoutGroupUtility>& type) {
    type.Field("cellSize", &LayoutGroupUtility::cellSize);
    type.Field("cellSizeIncreased", &LayoutGroupUtility::cellSizeIncreased);
    type.Field("spacing", &LayoutGroupUtility::spacing);
    type.Field("topPadding", &LayoutGroupUtility::topPadding);
}

void CategoryController::Describe(Type<CategoryController>& type) {
    type.Field("configuration", &CategoryController::configuration).Required();
    type.Field("template", &CategoryController::template_).Required();
    type.Field("content", &CategoryController::content).Required();
    type.Field("categoryModels", &CategoryController::categoryModels);
    type.Field("clickEvent", &CategoryController::clickEvent).Required();
    type.Field("bigratioLayout", &CategoryController::bigratioLayout);
    type.Field("increaseSizeDuration", &CategoryController::increaseSizeDuration);
}
ENGINE_REGISTER(CategoryController);

void CategoryController::Start() {
    size_t cells = 0;
    for (size_t category = 0; category < configuration->categories.size(); ++category) {
        if (!configuration->categories[category].available) continue;
        // Unavailable categories get no cell, so the two indices drift apart: if the second of
        // three is unavailable, the third has category 2 but cell 1. The click handler therefore
        // captures both.
        const size_t cell = cells++;
        CategoryModel& model = CellAt(categoryModels, cell, template_, content->GetTransform());
        model.Show(configuration->categories[category]);
        model.button->onClick.Add(this, [this, category, cell] { Select(category, cell); });
    }
    // The order matters: `UpdateContentLayout` copies from `m_layout`, and the first selection
    // must follow the layout, or the rebuild would undo the enlarged size.
    SetLayoutParamsAccordingToDevice();
    UpdateContentLayout();
    // With no available category there is no cell to click, and nothing is selected.
    if (cells > 0) categoryModels.front()->button->onClick.Invoke();
}

void CategoryController::UpdateContentLayout() {
    content->padding.top = static_cast<float>(m_layout.topPadding);
    content->cellSize = m_layout.cellSize;
    content->spacing = m_layout.spacing;
    content->SetEnabled(true);
    Layout::RebuildNow(content->GetRectTransform());
    content->SetEnabled(false);  // or it would press the chosen cell back to the size of the others
}

void CategoryController::Select(size_t category, size_t cell) {
    // A tap on the cell already chosen raises no event and restarts no animation.
    if (m_selectedCell == categoryModels[cell]) return;
    if (m_selectedCell) {
        configuration->categories[m_categorySelectedIndex].IsSelected = false;
        // The old cell may still be growing; unless that tween is stopped first, it would go on
        // enlarging the cell after its size is set back.
        Tweens::Kill(m_selectedCell->GetTransform());
        RectTransform::Of(*m_selectedCell)->SetSizeDelta(m_layout.cellSize);
    }
    m_selectedCell = categoryModels[cell];
    m_categorySelectedIndex = category;
    // The old flag is cleared and the new one set before the event goes out, so a listener that
    // looks for the selected category finds the new one.
    configuration->categories[category].IsSelected = true;
    clickEvent->Raise();
    Tweens::Resize(RectTransform::Of(*m_selectedCell), m_layout.cellSizeIncreased, increaseSizeDuration);
}

}  // namespace DM
