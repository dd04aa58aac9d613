/*
 * Keeps one planet of the carousel selected, and whatever shows it in step. Arrow and cell presses
 * pass through AnimateScrollToCell, which checks the index and scrolls, while the position
 * controller reports its choice straight to GoToPlanetCell. That method writes the shared index
 * and the cells' context, moves the bottom menu and refreshes the cells.
 */
#include "hub/carousel/game_selection_scroll_view.h"

#include "app_shell/ui/shell_sound.h"
#include "hub/carousel/game_selection_bottom_menu.h"

using namespace Engine;

namespace KV {
namespace {

constexpr float kScrollSeconds = 0.4f;

struct SharedSelection {
    int index = 0;
};

void PlayTick() { PlayShellSound(&SoundManagerSettings::PlayOpenPositivePopupSound); }

}  // namespace

void GameSelectionScrollView::Describe(Type<GameSelectionScrollView>& type) {
    using Self = GameSelectionScrollView;
    type.Base<RecyclingView>();
    type.Field("scrollPositionController", &Self::scrollPositionController).Required();
    type.Operation("GoToNextElement", &Self::GoToNextElement);
    type.Operation("GoToPreviousElement", &Self::GoToPreviousElement);
    type.Operation("AnimateScrollToCell", &Self::AnimateScrollToCell);
}
ENGINE_REGISTER(GameSelectionScrollView);

int& GameSelectionScrollView::CellIndex() { return State<SharedSelection>().index; }

void GameSelectionScrollView::Wake() {
    controller = scrollPositionController;
    RecyclingView::Wake();
    const auto context = std::make_shared<GameSelectionScrollViewContext>();
    context->OnPressedCell = {this, &GameSelectionScrollView::OnPressedPlanetCell};
    SetContext(context);
}

void GameSelectionScrollView::Init() {
    using Self = GameSelectionScrollView;
    // A second call would add the handlers again, and one arrow press would then move two planets.
    if (std::exchange(m_initialized, true)) return;
    controller->onPositionChanged.Add(this, &Self::UpdateBottomMenusWhileDraggingPlanets);
    controller->onItemSelected.Add(this, &Self::GoToPlanetCell);
    if (leftArrow) leftArrow->onClick.Add(this, &Self::GoToPreviousElement);
    if (rightArrow) rightArrow->onClick.Add(this, &Self::GoToNextElement);
}

void GameSelectionScrollView::AnimateScrollToCell(int index) {
    if (index < 0 || index >= ItemCount()) return;
    if (!controller->IsDragging()) ScrollTo(index);
    GoToPlanetCell(index);
}

void GameSelectionScrollView::GoToPlanetCell(int index) {
    CellIndex() = GetContext()->SelectedIndex = index;
    if (bottomMenu) bottomMenu->GoToScreen(index);
    RefreshCells();
}

void GameSelectionScrollView::Step(int direction) {
    // Without items the clamp below would get an upper bound of -1 under a lower bound of 0, which
    // std::clamp does not allow.
    if (ItemCount() == 0) return;
    const int wanted = GetContext()->SelectedIndex + direction;
    // With five planets and index 4 selected, a step of 1 wants 5, which the clamp turns back into
    // 4.
    AnimateScrollToCell(loop ? WrapIndex(wanted, ItemCount()) : std::clamp(wanted, 0, ItemCount() - 1));
}

void GameSelectionScrollView::ScrollTo(int index) {
    PlayTick();
    controller->ScrollTo(index, kScrollSeconds);
}

/// Ticks once for each planet that the finger passes.
void GameSelectionScrollView::UpdateBottomMenusWhileDraggingPlanets(float position) {
    const int nearest = RoundToInt(position);
    // Exchanged before the other tests, so that scrolls without a finger keep it current too.
    // Going from 1.4 to 1.6 turns 1 into 2 and counts as a pass.
    const bool passedPlanet = std::exchange(m_lastPositionIndex, nearest) != nearest;
    if (!passedPlanet || !controller->IsDragging() || ItemCount() == 0) return;
    PlayTick();
    GoToPlanetCell(controller->CurrentItem());
}

}  // namespace KV
