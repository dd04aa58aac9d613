#pragma once

#include "engine/ui/page_list.h"
#include "hub/carousel/game_selection_scroll_view.h"

namespace KV {

/// One world's icon in the strip: raised while it is selected.
class GameSelectionBottomMenuCell : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameSelectionBottomMenuCell>& type);

    void AssignScrollSnapper(Engine::PageList& list);
    void AssignScrollViewer(Engine::Ref<GameSelectionScrollView> view) { m_scrollView = view; }

    int Index = 0;
    Engine::Ref<Engine::Button> SelectButton;
    Engine::Ref<Engine::Image> IconImage;
    Engine::Ref<Engine::Transform> tweenRectTransform;  ///< none: its first child
    Engine::Ref<Engine::Image> shadowImage;
    Engine::Color selectedColor, notSelectedColor;  ///< of the shadow

private:
    void Wake() override;
    void Start() override;
    void OnPageChanged(int index);
    void OnButtonClicked() { m_scrollView->AnimateScrollToCell(Index); }

    Engine::Ref<GameSelectionScrollView> m_scrollView;
    bool m_startsSelected = false;
};

/// The strip of icons below the carousel. Each follows the other.
class GameSelectionBottomMenu : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameSelectionBottomMenu>& type);

    void AddIconButtonsFromCellInfo(const std::vector<WorldRecord>& records,
                                    Engine::Ref<GameSelectionScrollView> scrollView);
    void GoToScreen(int index);

    Engine::AssetRef<Engine::Template> cellTemplate;
    Engine::Ref<Engine::PageList> scrollSnapper;  ///< none: the one on this object or above it
    Engine::Ref<Engine::Transform> iconsParent;
    /// Optional, and hidden at the start.
    Engine::Ref<Engine::Button> goBackButton, playButton;

private:
    void Wake() override;
    void Start() override;
};

}  // namespace KV
