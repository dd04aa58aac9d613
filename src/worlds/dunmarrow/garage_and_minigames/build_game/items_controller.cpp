/*
 * Fills a row of cells from the first category flagged as selected, then has the scroller set
 * itself up for the new length. The flag works as a one-time request: it is cleared at the end, so
 * another call without a new choice changes nothing. Start gives the shared panel its reference
 * transform.
 */
#include "worlds/dunmarrow/garage_and_minigames/build_game/items_controller.h"

#include "app_shell/widgets/basic_grid_layout.h"
#include "framework/core/logger.h"
#include "framework/input/screen_info.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/item_ui_model.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/panel_cells.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/ui_scroll_looper_dm.h"

using namespace Engine;

namespace DM {

void ItemsController::Describe(Type<ItemsController>& type) {
    type.Field("localConfiguration", &ItemsController::localConfiguration).Required();
    type.Field("template", &ItemsController::template_).Required();
    type.Field("scroll", &ItemsController::scroll).Required();
    type.Field("content", &ItemsController::content).Required();
    type.Field("itemModels", &ItemsController::itemModels);
    type.Field("panel", &ItemsController::panel).Required();
    type.Operation("DisplayCategoryItem", &ItemsController::DisplayCategoryItem);
}
ENGINE_REGISTER(ItemsController);

void ItemsController::Start() {
    panel->UIReference = GetTransform();
    QY::Functions::ScreenInfo::FirstCalculate();
}

void ItemsController::DisplayCategoryItem() {
    auto& categories = localConfiguration->categories;
    const auto category = std::ranges::find(categories, true, &BuildGameConfiguration::Category::IsSelected);
    if (category == categories.end()) return;
    QY::Trace("Debug", "Loading {}'s items", category->label);

    const auto& items = category->items;
    for (size_t i = 0; i < items.size(); ++i) CellAt(itemModels, i, template_, content->GetTransform()).Show(items[i]);
    // CellAt only adds cells, so a shorter category leaves spare ones: with 8 cells and 5 items,
    // cells 5 to 7 are hidden.
    for (size_t i = 0; i < itemModels.size(); ++i) itemModels[i]->SetActive(i < items.size());

    // Categories differ in length, so each is measured anew.
    scroll->InitScroller();
    // The set-up just started waits for the end of the frame before it places the row, so the row
    // is put at its start here without that delay.
    scroll->ResetStartPositionValues();
    category->IsSelected = false;
}

}  // namespace DM
