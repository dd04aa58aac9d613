/*
 * Declares a controller that holds the chosen scene name, player name and minigame flag beside the
 * settings of its moves. The choices arrive through setters and are read back through const
 * getters, and the page slide and the fly-in each have their own timing and easing.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "worlds/zephyro/menus_and_minigames/menus/select_starvane_on_tap.h"
#include "worlds/zephyro/menus_and_minigames/menus/zephyro_select_map_button.h"

namespace ZEPHYRO {

/// The space edition's choice of craft and map, on two pages side by side: a craft's tap slides to the maps and
/// brings a back button; a map's tap puts the child in the chosen craft and opens the map half a second later.
class Starvane_SelectionScreenController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<Starvane_SelectionScreenController>& type);

    void SetPlaneToLoad(Engine::Ref<SelectStarvaneOnTap> starvaneTapped);
    void SetSceneToSelect(Engine::Ref<ZephyroSelectMapButton> sceneSelector);
    void OnGameSelectionComplete();
    void FadeAndLoadSceneAfterTime(float seconds);
    void ToMapSelect(float delay);
    void ToCharacterSelect(float delay);
    Engine::Tween DoMoveAnimation(float delay, float distance);
    void ShowBackButton(float delay);
    void HideBackButton(float delay);
    void SetButtonSelected(Engine::Ref<Engine::Transform> button);
    void SetButtonDeselected(Engine::Ref<Engine::Transform> button);
    void SetButtonState(Engine::Ref<Engine::Transform> toShow, Engine::Ref<Engine::Transform> toHide);
    void SetStarvaneButtonsAllowed(bool allowed);
    void SetMapSelectorButtonsAllowed(bool allowed);
    // Only stores the flag; calling it starts no slide and no load.
    void SetLoadingMinigame(bool loadMinigame) { m_loadingMinigame = loadMinigame; }
    void AnimateStart();

    // Returns a reference to the member, so the text a caller sees changes with the next choice.
    // Copy the string if it must outlive this controller.
    const std::string& SceneToLoadName() const { return m_sceneToLoadName; }
    const std::string& PlayerToLoadName() const { return m_playerToLoadName; }

    Engine::Ref<Engine::Transform> backButton;
    Engine::Ref<Engine::Transform> screensContainer;
    Engine::Ref<Engine::Transform> mapSelect;
    bool startAnimation = true;
    Engine::Ref<Engine::Transform> startPosition;
    float startDuration = 2;  ///< seconds of the fly-in
    float startDelay = 0.5f;
    Engine::Ease startEase = Engine::Ease::OutBack;
    float btnBackTransitionDuration = 0.5f;
    // OutBack runs a little past its end value and settles back; InBack, below, pulls back first,
    // so leaving mirrors appearing.
    Engine::Ease btnBackAppearEase = Engine::Ease::OutBack;
    Engine::Ease btnBackDisappearEase = Engine::Ease::InBack;
    bool animateButtonSwitch = false;
    int selectedRendererIndex = 1;
    int deselectedRendererIndex = 0;
    float switchDuration = 0.25f;
    // InSine gathers speed and OutSine loses it, so an off half followed by an on half moves
    // fastest where they meet.
    Engine::Ease switchOffEase = Engine::Ease::InSine;
    Engine::Ease switchOnEase = Engine::Ease::OutSine;
    Engine::Ref<Engine::Transform> selectedButton;
    float transitionDuration = 2;  ///< seconds of a page slide
    Engine::Ease transitionEase = Engine::Ease::InOutSine;

private:
    static constexpr float kSlideToMapsDelay = 0.2f;
    static constexpr float kLoadDelay = 0.5f;

    void Start() override;
    Engine::Routine LoadAfter(float seconds);
    Engine::Ref<Engine::Transform> ChildAt(const Engine::Ref<Engine::Transform>& button, int index) const;

    // Empty at first, so SceneToLoadName gives an empty string until a choice has been stored.
    std::string m_sceneToLoadName;
    std::string m_playerToLoadName;
    bool m_loadingMinigame = false;
    std::vector<Engine::Ref<SelectStarvaneOnTap>> m_starvaneSelectors;
    std::vector<Engine::Ref<ZephyroSelectMapButton>> m_mapSelectors;
    // A default Tween tests false, so a handle that was never filled can be told from one that
    // was.
    Engine::Tween m_startTween;
    Engine::Tween m_slide;
};

}  // namespace ZEPHYRO
