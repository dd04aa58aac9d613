#pragma once

#include "hub/carousel/game_selection_scroll_view_cell.h"

namespace KV {

class GameSelectionBottomMenu;

/// Lays the planets along the screen, knows which is selected, and keeps the strip of icons in step.
class GameSelectionScrollView : public Engine::RecyclingViewOf<WorldRecord, GameSelectionScrollViewContext> {
public:
    static void Describe(Engine::Type<GameSelectionScrollView>& type);

    /// The selected planet. It outlasts the hub's scene.
    static int& CellIndex();

    /// Once the arrows and the bottom menu have been set.
    void Init();
    void UpdateData(std::vector<WorldRecord> records) { SetItems(std::move(records)); }

    /// Selects a planet and, unless the child is dragging, scrolls there.
    void AnimateScrollToCell(int index);
    /// Selects it without scrolling.
    void GoToPlanetCell(int index);
    void GoToNextElement() { Step(1); }
    void GoToPreviousElement() { Step(-1); }

    Engine::Ref<Engine::ScrollPositionController> scrollPositionController;
    Engine::Ref<Engine::Button> leftArrow, rightArrow;
    Engine::Ref<GameSelectionBottomMenu> bottomMenu;

private:
    void Wake() override;
    void OnPressedPlanetCell(GameSelectionScrollViewCell& cell) { AnimateScrollToCell(cell.DataIndex()); }
    void Step(int direction);
    void ScrollTo(int index);
    void UpdateBottomMenusWhileDraggingPlanets(float position);

    bool m_initialized = false;
    int m_lastPositionIndex = 0;  ///< the rounded position, which is not wrapped
};

}  // namespace KV
