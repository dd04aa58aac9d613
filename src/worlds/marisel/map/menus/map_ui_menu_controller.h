/*
 * Declares the controller behind a map's top buttons and sliding menus. The public switches are
 * the entry points for buttons and scene operations, while the private routines carry out the
 * delayed steps. Each menu has its own open flag, closed position and slide tween; the switch lock
 * and the button fades are shared by both.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace WX {

class MapCounter;

/// A map's top buttons and its two slide-in menus: the maps, and the treasure chest of minigames and the paint shop.
/// While a menu is open the submarine waits and looks at the child, and the camera frames the menu.
class MapUIMenuController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MapUIMenuController>& type);

    static constexpr float kMapMenuSlide = 2100;        ///< canvas units to the right, when closed
    static constexpr float kMinigamesMenuSlide = 1800;  ///< canvas units down
    // Slightly longer than kBackToPlay, so a closing menu's return to play falls due before
    // another switch is accepted. With a shorter lock, that return could undo the state of a menu
    // just opened.
    static constexpr float kSwitchLock = 0.46f;         ///< seconds
    // Seconds, waited twice on closing: once until play resumes and again until the canvas is
    // switched off, 0.9 in all.
    static constexpr float kBackToPlay = 0.45f;

    void SwitchMapsMenu();
    void SwitchMinigamesMenu();
    void ShowTopMenuButtons();
    void ShowTopMenuButtonsAt(Engine::Vec3 worldPos);
    void HideTopMenuButtonsButtons();
    void CancelMovementTweens();

    Engine::Ref<Engine::SceneObject> mapTopButton;
    Engine::Ref<Engine::SceneObject> minigamesTopMenu;
    Engine::Ref<Engine::CanvasGroup> topButtonsCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> mainMenuButtonCanvasGroup;
    Engine::Ref<MapCounter> mapCounter;
    Engine::Ref<Engine::RectTransform> mapCanvas;
    Engine::Ref<Engine::CanvasGroup> mapMenuGoBackButtons;
    std::string openMapMenuSound = "UI/ingame_menus/ui_ingame_map_open";
    std::string closeMapMenuSound = "UI/ingame_menus/ui_ingame_map_close";
    Engine::Ref<Engine::RectTransform> minigamesCanvas;
    Engine::Ref<Engine::RectTransform> paintshopRotationCanvas;
    Engine::Ref<Engine::CanvasGroup> minigamesMenuGoBackButtons;
    std::string openMinigameMenuSound = "UI/ingame_menus/ui_ingame_chest_open";
    std::string closeMinigameMenuSound = "UI/ingame_menus/ui_ingame_chest_close";
    float bigMenuOrtographicSize = 8;
    float smallMenuOrtographicSize = 10;
    float alphaSpeed = 0.5f;  ///< a second

private:
    // Bundles one menu's fields so that both menus share the same code. Its members are
    // references: a copy of the struct still writes to the controller's own fields, and it must
    // not outlive them.
    struct Menu {
        bool& opened;
        Engine::Ref<Engine::RectTransform>& canvas;
        Engine::Ref<Engine::CanvasGroup>& goBackButtons;
        Engine::Vec3& outside;
        Engine::Tween& slide;
        const std::string& openSound;
        const std::string& closeSound;
        bool chest;
    };

    void Start() override;
    void OnDestroy() override;
    void PrepareMenu(Menu menu, void (MapUIMenuController::*toggle)(), Engine::Vec3 closedOffset);
    void Switch(Menu menu);
    bool SwitchMenu(bool menuOpen, Engine::RectTransform& menuRectTransform);
    Engine::Routine BlockMenuSwitchAsync();
    Engine::Routine ReplaceToPlayPositionAfterTimeAsync(float time);
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    void SetGroups(float alpha, float titleAlpha);

    bool m_mapOpened = false;
    bool m_minigamesOpened = false;
    // The direction the top buttons are heading, not whether they are fully visible.
    bool m_showing = false;
    bool m_changingState = false;
    Engine::Vec3 m_outsideMapPos{0};
    Engine::Vec3 m_outsideMinigamesPos{0};
    Engine::Tween m_mapTween;
    Engine::Tween m_treasureTween;
    Engine::Tween m_paintshopTween;
    bool m_menuSwitchBlocked = false;
};

}  // namespace WX
