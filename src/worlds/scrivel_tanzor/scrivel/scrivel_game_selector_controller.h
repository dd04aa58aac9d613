/*
 * Declares the controller that owns both menus of the selection scene, their scrollers and the
 * state of the switch between them. Tiles reach it through the singleton, test IsChangingMenus and
 * ask for a menu; the private routines do the work over several frames. The scene references must
 * be set before Start, since they are used without a test.
 */
#pragma once

#include "app_shell/widgets/ui_scroll_looper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/singleton.h"
#include "worlds/scrivel_tanzor/scrivel/scrivel_menu_tiles.h"

namespace VBSCRIVEL {

/// The selection scene's two menus: the categories, after the page of the week, and the pages of one category.
class ScrivelGameSelectorController : public Singleton<ScrivelGameSelectorController> {
public:
    static void Describe(Engine::Type<ScrivelGameSelectorController>& type);

    bool IsChangingMenus() const { return animationRoutine.IsRunning(); }

    // A request is dropped while the menus are changing.
    void OpenCategoryMenu();
    void OpenCategoryMenu(bool playSound);
    // Shows the pages of the manager's current category, so a caller sets that category first;
    // with none set, the first in the catalogue is taken.
    void OpenScrivelMenu(bool playSound = true);
    void OpenFirstMenu();
    void NullifyCategory();

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> categorySelectorCanvas;
    Engine::Ref<Engine::SceneObject> categoryBackground;
    Engine::Ref<UIScrollLooper> categorySelectorScroller;
    Engine::AssetRef<Engine::Template> categorySelectorElementTemplate;
    Engine::AssetRef<Engine::Template> scrivelOfTheWeekTemplate;
    // Only switched on and off, never faded, so no CanvasGroup is needed.
    Engine::Ref<Engine::RectTransform> scrivelSelectorCanvas;
    Engine::Ref<Engine::SceneObject> scrivelBackground;
    Engine::Ref<UIScrollLooper> scrivelSelectorScroller;
    Engine::AssetRef<Engine::Template> scrivelSelectorElementTemplate;
    Engine::Ref<Engine::Button> mainMenuButton;
    Engine::Ref<Engine::Button> goBackButton;
    SoundString onCategoryClickedSound{kPencilSound};

private:
    void OnCreated() override;
    void Start() override;

    Engine::Routine CheckDataAssetAndOpenProperMenu();
    Engine::Routine OpenCategoryMenuCR(bool playSound);
    Engine::Routine OpenScrivelMenuCR(bool playSound);
    Engine::Routine InitCategorySelectors();
    Engine::Routine InitScrivelSelectors(CategoryScrivelData* category);
    void ReleasePagesOfCurrentCategory();
    void ShowMenu(bool ofCategories);
    void FadeOutLoadingScreen();

    // The latest menu change; it serves as the lock between them.
    Engine::RoutineHandle animationRoutine;
    std::string m_lastCategoryId = "null";  ///< the category whose tiles exist
    // Set as the first build of the category tiles begins, and not cleared again.
    bool m_categoryInitialized = false;
    // True until ShowMenu first runs, which then ends the loading screen.
    bool m_isFirstSceneOpen = true;
};

}  // namespace VBSCRIVEL
