/*
 * Runs a screen of two pages in one container: a vehicle is picked, then a map, and the chosen
 * scene loads. Tapping a vehicle stores its code and slides the container to the maps; picking a
 * map stores the scene and completes the selection, which changes the plane and loads after a
 * delay. The slides move the same container, so each new one stops the last. The highlight on a
 * picked button runs beside this and is cleared once the back button has fully appeared.
 */
#include "worlds/zephyro/menus_and_minigames/menus/starvane_selection_screen_controller.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/world/analytics.h"
#include "worlds/zephyro/menus_and_minigames/menus/plane_tools_hiding.h"

using namespace Engine;

namespace ZEPHYRO {

void Starvane_SelectionScreenController::Describe(Type<Starvane_SelectionScreenController>& type) {
    using Self = Starvane_SelectionScreenController;
    // These three references are used below without a null check, so they have to be set before
    // `Start`.
    type.Field("backButton", &Self::backButton).Required();
    type.Field("screensContainer", &Self::screensContainer).Required();
    type.Field("mapSelect", &Self::mapSelect).Required();
    type.Field("startAnimation", &Self::startAnimation);
    type.Field("startPosition", &Self::startPosition);
    type.Field("startDuration", &Self::startDuration);
    type.Field("startDelay", &Self::startDelay);
    type.Field("startEase", &Self::startEase);
    type.Field("btnBackTransitionDuration", &Self::btnBackTransitionDuration);
    type.Field("btnBackAppearEase", &Self::btnBackAppearEase);
    type.Field("btnBackDisappearEase", &Self::btnBackDisappearEase);
    type.Field("animateButtonSwitch", &Self::animateButtonSwitch);
    type.Field("selectedRendererIndex", &Self::selectedRendererIndex);
    type.Field("deselectedRendererIndex", &Self::deselectedRendererIndex);
    type.Field("switchDuration", &Self::switchDuration);
    type.Field("switchOffEase", &Self::switchOffEase);
    type.Field("switchOnEase", &Self::switchOnEase);
    type.Field("transitionDuration", &Self::transitionDuration);
    type.Field("transitionEase", &Self::transitionEase);
    type.Operation("SetPlaneToLoad", &Self::SetPlaneToLoad);
    type.Operation("SetSceneToSelect", &Self::SetSceneToSelect);
    type.Operation("OnGameSelectionComplete", &Self::OnGameSelectionComplete);
    type.Operation("FadeAndLoadSceneAfterTime", &Self::FadeAndLoadSceneAfterTime);
    type.Operation("ToMapSelect", &Self::ToMapSelect);
    type.Operation("ToCharacterSelect", &Self::ToCharacterSelect);
    type.Operation("ShowBackButton", &Self::ShowBackButton);
    type.Operation("HideBackButton", &Self::HideBackButton);
    type.Operation("SetButtonSelected", &Self::SetButtonSelected);
    type.Operation("SetButtonDeselected", &Self::SetButtonDeselected);
    type.Operation("SetStarvaneButtonsAllowed", &Self::SetStarvaneButtonsAllowed);
    type.Operation("SetMapSelectorButtonsAllowed", &Self::SetMapSelectorButtonsAllowed);
    type.Operation("SetLoadingMinigame", &Self::SetLoadingMinigame);
    type.Operation("AnimateStart", &Self::AnimateStart);
}
ENGINE_REGISTER(Starvane_SelectionScreenController);

void Starvane_SelectionScreenController::Start() {
    selectedButton = {};
    backButton->Owner().SetActive(false);
    if (startAnimation) AnimateStart();
    if (const auto scenes = QY::ScenesManager::Instance()) scenes->StopLoadingAnimation();
    // Collected once: the two methods that allow or refuse taps reach only the selectors found
    // here, and none before `Start` has run.
    m_starvaneSelectors = GetComponentsInChildren<SelectStarvaneOnTap>();
    m_mapSelectors = GetComponentsInChildren<ZephyroSelectMapButton>();
    HidePlaneTools();
}

void Starvane_SelectionScreenController::AnimateStart() {
    // The jump uses a world position, while the tween ends at local zero, the same x that
    // `ToCharacterSelect` slides to. Without `startPosition` the move begins wherever the
    // container stands.
    if (startPosition) screensContainer->SetPosition(startPosition->Position());
    m_startTween = Tweens::MoveLocal(screensContainer, Vec3(0), startDuration).Delay(startDelay).Easing(startEase);
}

void Starvane_SelectionScreenController::SetPlaneToLoad(Ref<SelectStarvaneOnTap> starvaneTapped) {
    if (!starvaneTapped || !starvaneTapped->data) return;
    // Only remembered here; the plane itself changes in `OnGameSelectionComplete`, so going back
    // and tapping another vehicle simply replaces the code.
    m_playerToLoadName = starvaneTapped->data->Code();
    ToMapSelect(kSlideToMapsDelay);
    ShowBackButton(0);
}

void Starvane_SelectionScreenController::SetSceneToSelect(Ref<ZephyroSelectMapButton> sceneSelector) {
    if (!sceneSelector) return;
    Analytics::SendEvent_MapClicked(sceneSelector->MapId(), true);
    m_sceneToLoadName = sceneSelector->sceneName;
    OnGameSelectionComplete();
}

void Starvane_SelectionScreenController::OnGameSelectionComplete() {
    Analytics::SendEvent_GameSelectionComplete();
    QY::EngineAnalyticsManager::SendEvent_LevelComplete();
    if (m_sceneToLoadName.empty()) return Log::Error("No scene to load");
    // A minigame leaves the current plane as it is, and so does arriving here with no vehicle
    // picked.
    if (!m_loadingMinigame && !m_playerToLoadName.empty()) PlayerControllerZephyro::ChangePlane(m_playerToLoadName);
    FadeAndLoadSceneAfterTime(kLoadDelay);
}

void Starvane_SelectionScreenController::FadeAndLoadSceneAfterTime(float seconds) { StartRoutine(LoadAfter(seconds)); }

Routine Starvane_SelectionScreenController::LoadAfter(float seconds) {
    co_await Seconds(seconds);
    // The scene name is read after the wait, so a map chosen during the delay replaces the earlier
    // one.
    if (const auto scenes = QY::ScenesManager::Instance())
        scenes->FadeAndLoadScene(m_sceneToLoadName, true, false, true, true);
}

// `distance` is the local x the container ends at, not a step from where it is.
Tween Starvane_SelectionScreenController::DoMoveAnimation(float delay, float distance) {
    // A slide starts from wherever the pages are: the fly-in and any slide before it stop where they stand.
    m_startTween.Kill();
    m_slide.Kill();
    m_slide = Tweens::NewSequence(this)
                  .Wait(delay)
                  .Append(Tweens::MoveLocalX(screensContainer, distance, transitionDuration))
                  .Easing(transitionEase);
    return m_slide;
}

// A map page at local x 1920 sends the container to -1920, which brings that page to 0.
void Starvane_SelectionScreenController::ToMapSelect(float delay) {
    // The map page's place within the pages, not on the screen, which changes while they move.
    DoMoveAnimation(delay, -mapSelect->LocalPosition().x);
}

void Starvane_SelectionScreenController::ToCharacterSelect(float delay) { DoMoveAnimation(delay, 0); }

void Starvane_SelectionScreenController::ShowBackButton(float delay) {
    // Ends a hide still in progress, whose last step would otherwise switch the button off after
    // it was shown.
    Tweens::Kill(*backButton);
    backButton->Owner().SetActive(true);
    backButton->SetLocalScale(0);
    Tweens::Scale(backButton, 1, btnBackTransitionDuration)
        .Easing(btnBackAppearEase)
        .Delay(delay)
        .OnComplete(this, [this] {
            // The highlight goes only once the back button is at full size, and the reference is
            // emptied afterwards because `SetButtonDeselected` does not do that itself.
            if (selectedButton) SetButtonDeselected(selectedButton);
            selectedButton = {};
        });
}

void Starvane_SelectionScreenController::HideBackButton(float delay) {
    Tweens::Kill(*backButton);
    // A show that was cut short may have left a smaller scale, so the shrink is made to start from
    // full size.
    backButton->SetLocalScale(1);
    Tweens::Scale(backButton, 0, btnBackTransitionDuration)
        .Easing(btnBackDisappearEase)
        .Delay(delay)
        .OnComplete(this, [this] { backButton->Owner().SetActive(false); });
}

Ref<Transform> Starvane_SelectionScreenController::ChildAt(const Ref<Transform>& button, int index) const {
    // An index outside the children, such as 2 on a button with two, gives an empty reference, and
    // `SetButtonState` then changes nothing.
    if (!button || index < 0 || index >= button->ChildCount()) return {};
    return button->Child(index);
}

void Starvane_SelectionScreenController::SetButtonSelected(Ref<Transform> button) {
    if (!button) return;
    // Keeps one button highlighted at a time; the same button picked again is not deselected
    // first.
    if (selectedButton && selectedButton != button) SetButtonDeselected(selectedButton);
    SetButtonState(ChildAt(button, selectedRendererIndex), ChildAt(button, deselectedRendererIndex));
    selectedButton = button;
}

void Starvane_SelectionScreenController::SetButtonDeselected(Ref<Transform> button) {
    SetButtonState(ChildAt(button, deselectedRendererIndex), ChildAt(button, selectedRendererIndex));
}

void Starvane_SelectionScreenController::SetButtonState(Ref<Transform> toShow, Ref<Transform> toHide) {
    if (!toShow || !toHide) return;
    toShow->Owner().SetActive(true);
    if (!animateButtonSwitch) {
        // An earlier animated hide leaves a child at scale 0, so the scale is restored here as
        // well as the active state.
        toShow->SetLocalScale(1);
        toHide->Owner().SetActive(false);
        return;
    }
    toShow->SetLocalScale(0);
    // The halves follow each other: with `switchDuration` at 0.4 the old picture shrinks until
    // 0.2, and the new one, already active but at scale 0, grows from 0.2 to 0.4.
    const float half = switchDuration / 2;
    Tweens::Scale(toHide, 0, half).Easing(switchOffEase).OnComplete(this, [toHide] {
        if (toHide) toHide->Owner().SetActive(false);
    });
    Tweens::Scale(toShow, 1, half).Easing(switchOnEase).Delay(half);
}

void Starvane_SelectionScreenController::SetStarvaneButtonsAllowed(bool allowed) {
    for (const auto& icon : m_starvaneSelectors) icon->SetAllowed(allowed);
}

void Starvane_SelectionScreenController::SetMapSelectorButtonsAllowed(bool allowed) {
    for (const auto& map : m_mapSelectors) map->SetAllowedTouch(allowed);
}

}  // namespace ZEPHYRO
