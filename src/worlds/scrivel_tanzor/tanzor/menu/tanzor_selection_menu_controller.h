#pragma once

#include "worlds/scrivel_tanzor/tanzor/menu/tanzor_mode_buttons.h"
#include "worlds/scrivel_tanzor/tanzor/menu/tanzor_selectors.h"

class UIScrollLooper;

namespace Engine {
class SpriteRenderer;
}

namespace VBTANZOR::Managers {

/// The selection scene: three panes in turn, for the category, the jigsaw, and the difficulty and game mode.
class TanzorSelectionMenuController : public Singleton<TanzorSelectionMenuController> {
public:
    static void Describe(Engine::Type<TanzorSelectionMenuController>& type);

    /// A pane is closing or filling, and tiles ignore taps.
    bool IsChangingPanes() const { return m_opening.IsRunning(); }

    void InitUI();
    /// Fills the jigsaw pane anew unless it holds that category already.
    void OpenCategory(CategoryTanzorData& category);
    void OpenSelectCategoryMenu() { Open(OpenSelectCategoryMenuCR()); }
    void OpenSelectCategoryMenuWithSound();
    void OpenSelectTanzorMenuLoadingCategory() { Open(AssignAddressableTanzorCR()); }
    void OpenSelectTanzorMenuWithoutLoadingCategory(bool playSound = true);
    void OpenSelectTanzorMenuWithoutTweeningCategoryOut();
    void OpenSelectGameModeMenu() { Open(OpenSelectGameModeMenuCR()); }

    void CloseSelectCategoryMenu();
    void CloseSelectTanzorMenu();
    void CloseSelectGameModeMenu() { ClosePane(gameModeSelectorMenu, gameModeSelectorsParent); }

    void LoadMainMenuScene();
    void UnloadAddressableTextures();
    /// The three back buttons together.
    void SetMainMenuButtonsActive(bool active);

    CategoryTanzorData* CurrentCategory = nullptr;
    bool IsUserPlaying = false;

private:
    void OnCreated() override;
    void Open(Engine::Routine opening);
    void ClosePane(Engine::Ref<Engine::Transform> pane, Engine::Ref<Engine::Transform> content);
    Engine::Until PanesHaveClosed() const;
    void TweenBackgroundAndProps(bool inGameMode, bool inTanzor, bool inCategory);
    void TweenTanzorElementsScaleToOne();
    void ShowTanzorOfTheWeek();

    Engine::Routine CompareWithCategoryFile();
    Engine::Routine InitCategorySelectorsAndOpenFirstMenu();
    Engine::Routine OpenSelectCategoryMenuCR();
    Engine::Routine OpenSelectTanzorMenuWithoutLoadingCategoryCR();
    Engine::Routine OpenSelectGameModeMenuCR();
    Engine::Routine AssignAddressableTanzorCR();

    GameDifficulty defaultDifficulty = GameDifficulty::Medium;  ///< applied once in a run
    Engine::Ref<Engine::Button> loadMenuButton, goToCategorySelectionMenu, goToTanzorSelectionMenu;

    Engine::Ref<Engine::Transform> categorySelectorMenu;
    Engine::Ref<Engine::SpriteRenderer> categorySelectorBackground;
    Engine::Ref<Engine::SceneObject> categorySelectorDetails;
    Engine::Ref<TanzorCategorySelectorUI> categorySelectorElement;  ///< the model of the buttons
    Engine::Ref<UIScrollLooper> categorySelectorScroller;
    Engine::Ref<TanzorSelectionImageSelector> tanzorOfTheWeekSelector;

    Engine::Ref<Engine::Transform> tanzorSelectorMenu;
    Engine::Ref<Engine::SceneObject> tanzorSelectorDetails;
    Engine::Ref<TanzorSelectionImageSelector> TanzorSelectorElement;  ///< the model of the thumbnails
    Engine::Ref<UIScrollLooper> tanzorSelectorScroller;

    Engine::Ref<Engine::Transform> gameModeSelectorMenu;
    Engine::Ref<TanzorSelectGameDifficultyButton> easyDifficultySelector, mediumDifficultySelector,
        hardDifficultySelector;
    Engine::Ref<Engine::Transform> gameModeSelectorsParent;
    Engine::Ref<Engine::SpriteRenderer> gameModeSelectorBackground;
    Engine::Ref<Engine::SceneObject> gameModeSelectorDetails;

    Engine::AssetRef<TanzorDataAsset> m_catalogue;  ///< holds `CurrentCategory`
    Engine::RoutineHandle m_opening;
    bool m_scaleTweenersIsZero = true;  ///< no pane is closing
};

}  // namespace VBTANZOR::Managers
