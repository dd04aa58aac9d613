/*
 * Opens and closes two sliding menus and fades the top buttons in and out around them. Opening and
 * go-back buttons call the same toggle, which passes a Menu of references to Switch; Switch lets
 * SwitchMenu flip the open state and handle player and camera, then starts the slide, sounds and
 * control fades. Closing hands the return to play to a delayed routine. The two fade routines
 * share one name and the m_showing flag, so the latest request to show or hide wins. Start must
 * have prepared both menus before the first switch, since it works out their closed positions.
 */
#include "worlds/marisel/map/menus/map_ui_menu_controller.h"

#include <algorithm>

#include "app_shell/ui/ui_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/screen_info.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/camera/camera_map_marisel.h"
#include "worlds/marisel/map/camera/cinematic_widescreen_effect.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"
#include "worlds/marisel/map/score/map_counter.h"
#include "worlds/marisel/map/score/score_canvas_controller.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::CameraMapMarisel;
using Manager::PlayerControllerMarisel;

constexpr float kSlideSeconds = 1;
constexpr float kCloseControlsFade = 0.5f;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 2;
constexpr float kFirstTouchDelay = 0.5f;
constexpr float kMenuCameraSeconds = 1;
// Each snap bound is met before its loop bound: an alpha that reaches 0.95 jumps to 1, which is
// past 0.9995 and ends the fade in, and one that falls to 0.01 jumps to 0, which ends the fade
// out.
constexpr float kShownAlpha = 0.9995f, kSnapShown = 0.95f;
constexpr float kHiddenAlpha = 0.001f, kSnapHidden = 0.01f;

// Accepts an empty reference because the title button's group is optional.
void SetInteractable(const Ref<CanvasGroup>& group, bool interactable) {
    if (group) group->interactable = interactable;
}

}  // namespace

void MapUIMenuController::Describe(Type<MapUIMenuController>& type) {
    using Self = MapUIMenuController;
    type.Field("mapTopButton", &Self::mapTopButton).Required();
    type.Field("minigamesTopMenu", &Self::minigamesTopMenu).Required();
    type.Field("topButtonsCanvasGroup", &Self::topButtonsCanvasGroup).Required();
    type.Field("mainMenuButtonCanvasGroup", &Self::mainMenuButtonCanvasGroup);
    type.Field("mapCounter", &Self::mapCounter);
    type.Field("mapCanvas", &Self::mapCanvas).Required();
    type.Field("mapMenuGoBackButtons", &Self::mapMenuGoBackButtons).Required();
    type.Field("openMapMenuSound", &Self::openMapMenuSound);
    type.Field("closeMapMenuSound", &Self::closeMapMenuSound);
    type.Field("minigamesCanvas", &Self::minigamesCanvas).Required();
    type.Field("paintshopRotationCanvas", &Self::paintshopRotationCanvas);
    type.Field("minigamesMenuGoBackButtons", &Self::minigamesMenuGoBackButtons).Required();
    type.Field("openMinigameMenuSound", &Self::openMinigameMenuSound);
    type.Field("closeMinigameMenuSound", &Self::closeMinigameMenuSound);
    type.Field("bigMenuOrtographicSize", &Self::bigMenuOrtographicSize);
    type.Field("smallMenuOrtographicSize", &Self::smallMenuOrtographicSize);
    type.Field("alphaSpeed", &Self::alphaSpeed);
    type.Operation("SwitchMapsMenu", &Self::SwitchMapsMenu);
    type.Operation("SwitchMinigamesMenu", &Self::SwitchMinigamesMenu);
}
ENGINE_REGISTER(MapUIMenuController);

void MapUIMenuController::PrepareMenu(Menu menu, void (MapUIMenuController::*toggle)(), Vec3 closedOffset) {
    menu.opened = false;
    menu.canvas->Owner().SetActive(false);
    // The go-back buttons get the same toggle as the top button; it closes because the menu is
    // open by then. Children without a Button are passed over.
    for (const Ref<Transform>& child : menu.goBackButtons->GetTransform().Children()) {
        if (const auto button = child->Owner().GetComponent<Button>()) button->onClick.Add(this, toggle);
    }
    menu.goBackButtons->Owner().SetActive(false);
    // The closed place is the canvas's laid-out position plus the offset: a map menu laid out at
    // (0, 0) waits at (2100, 0). It must be read before the canvas is moved on the next line, and
    // just once, or the offset would add up.
    menu.outside = Vec3(menu.canvas->AnchoredPosition(), 0) + closedOffset;
    menu.canvas->SetAnchoredPosition3D(menu.outside);
}

void MapUIMenuController::Start() {
    if (const auto score = ScoreCanvasController::Instance()) score->allowAnimation = false;
    PrepareMenu({m_mapOpened, mapCanvas, mapMenuGoBackButtons, m_outsideMapPos, m_mapTween, openMapMenuSound,
                 closeMapMenuSound, false},
                &MapUIMenuController::SwitchMapsMenu, {kMapMenuSlide, 0, 0});
    PrepareMenu({m_minigamesOpened, minigamesCanvas, minigamesMenuGoBackButtons, m_outsideMinigamesPos, m_treasureTween,
                 openMinigameMenuSound, closeMinigameMenuSound, true},
                &MapUIMenuController::SwitchMinigamesMenu, {0, -kMinigamesMenuSlide, 0});
    if (const auto button = mapTopButton->GetComponent<Button>())
        button->onClick.Add(this, &MapUIMenuController::SwitchMapsMenu);
    if (const auto button = minigamesTopMenu->GetComponent<Button>()) {
        button->onClick.Add(this, &MapUIMenuController::SwitchMinigamesMenu);
    }
    SkeletonAnimationBase::OnPrimaryAnimationStarted().Add(this, &MapUIMenuController::HideTopMenuButtonsButtons);
    SkeletonAnimationBase::OnPrimaryAnimationFinished().Add(this, [this] { ShowTopMenuButtons(); });
    // The top buttons start hidden, dead to taps and inactive; the first touch in the scene brings
    // them in through ShowTopMenuButtonsAt. The title button's group is left as the scene has it.
    topButtonsCanvasGroup->alpha = 0;
    topButtonsCanvasGroup->interactable = false;
    topButtonsCanvasGroup->Owner().SetActive(false);
    PlayerMovementMarisel::OnFirstSceneTouch().Add(this, &MapUIMenuController::ShowTopMenuButtonsAt);
    if (!mapCounter) mapCounter = FindComponent<MapCounter>();
    // When the scene holds no counter, one is made on a new object named after the current scene,
    // or "Map" without a scenes manager.
    if (!mapCounter) {
        const auto scenes = QY::ScenesManager::Instance();
        mapCounter = SceneObject::Create(scenes ? scenes->CurrentSceneName : "Map")->AddComponent<MapCounter>();
    }
    // Inactive children are searched too, as bars that are switched off would otherwise not be
    // found.
    if (const auto bars = GetComponentInChildren<CinematicWidescreenEffect>(Inactive::Include)) {
        bars->HideCinematicBars(false);
        if (const auto camera = CameraMapMarisel::Instance()) camera->WidescreenEffect = bars;
    }
}

// These three events are reached through their classes, not through an object of this scene, so
// the subscriptions must be taken back before the controller goes.
void MapUIMenuController::OnDestroy() {
    SkeletonAnimationBase::OnPrimaryAnimationStarted().Remove(this);
    SkeletonAnimationBase::OnPrimaryAnimationFinished().Remove(this);
    PlayerMovementMarisel::OnFirstSceneTouch().Remove(this);
}

void MapUIMenuController::SwitchMapsMenu() {
    Switch({m_mapOpened, mapCanvas, mapMenuGoBackButtons, m_outsideMapPos, m_mapTween, openMapMenuSound,
            closeMapMenuSound, false});
}

void MapUIMenuController::SwitchMinigamesMenu() {
    Switch({m_minigamesOpened, minigamesCanvas, minigamesMenuGoBackButtons, m_outsideMinigamesPos, m_treasureTween,
            openMinigameMenuSound, closeMinigameMenuSound, true});
}

void MapUIMenuController::Switch(Menu menu) {
    // A tap during the lock is dropped, not queued.
    if (m_menuSwitchBlocked) return;
    StartRoutine(BlockMenuSwitchAsync());
    // The new state goes through the reference into m_mapOpened or m_minigamesOpened, which the
    // delayed closing routine reads later.
    menu.opened = SwitchMenu(menu.opened, *menu.canvas);
    // Any unfinished slide has to end before the new one starts, or two tweens would pull the same
    // canvas in opposite directions.
    CancelMovementTweens();
    if (menu.opened) {
        if (const auto score = ScoreCanvasController::Instance()) score->HideAnimation();
        if (mapCounter) menu.chest ? mapCounter->MinigameMenuOpened() : mapCounter->MapMenuOpened();
        QY::SoundManager::PlaySound(menu.openSound, false, true);
        // The open place is anchored zero, whatever position the canvas was laid out at.
        menu.slide = Tweens::MoveAnchored(menu.canvas, Vec3(0), kSlideSeconds).Easing(Ease::InOutSine);
        // The tween check keeps a second wobble from being laid over a running one. The angle is
        // set to 10 degrees first because the swing runs between its starting angle and -10: two
        // seconds there, two seconds back.
        if (menu.chest && paintshopRotationCanvas && !m_paintshopTween) {
            paintshopRotationCanvas->SetLocalEulerAngles({0, 0, kWobbleDegrees});
            m_paintshopTween = Tweens::RotateLocal(paintshopRotationCanvas, Vec3(0, 0, -kWobbleDegrees), kWobbleSeconds)
                                   .Easing(Ease::InOutSine)
                                   .Loops(kForever, Loop::Yoyo);
        }
        // The alpha is cleared before the object is switched on, so the controls do not flash at
        // their old strength before the fade.
        menu.goBackButtons->alpha = 0;
        menu.goBackButtons->blocksRaycasts = true;
        menu.goBackButtons->Owner().SetActive(true);
        QY::Tween::LaunchAlpha(menu.goBackButtons, 1, kCloseControlsFade).Easing(Ease::InOutSine);
        return;
    }
    if (mapCounter) menu.chest ? mapCounter->MinigameMenuClosed(true) : mapCounter->MapMenuClosed(true);
    QY::SoundManager::PlaySound(menu.closeSound, false, true);
    menu.slide = Tweens::MoveAnchored(menu.canvas, menu.outside, kSlideSeconds).Easing(Ease::InOutSine);
    if (menu.chest) {
        m_paintshopTween.Kill();
        // The handle is emptied as well as killed, because the next opening starts a wobble only
        // when it finds none.
        m_paintshopTween = {};
    }
    // Taps are refused from the start of the fade, while the controls can still be seen.
    menu.goBackButtons->blocksRaycasts = false;
    // The callback runs after Switch has returned and its Menu is gone, so it holds its own
    // reference to the group. It checks that reference because the group may have been destroyed
    // during the fade.
    const Ref<CanvasGroup> controls = menu.goBackButtons;
    QY::Tween::LaunchAlpha(controls, 0, kCloseControlsFade,
                           {this,
                            [controls] {
                                if (controls) controls->Owner().SetActive(false);
                            }})
        .Easing(Ease::InOutSine);
}

// Returns the state the menu is in after the call. Closing leaves the canvas active, since it must
// stay visible while it slides out; the routine started here switches it off.
bool MapUIMenuController::SwitchMenu(bool menuOpen, RectTransform& menu) {
    if (menuOpen) {
        CancelMovementTweens();
        StartRoutine(ReplaceToPlayPositionAfterTimeAsync(kBackToPlay));
        return false;
    }
    if (const auto ui = QY::UIManager::Instance()) ui->InMenu = true;
    menu.Owner().SetActive(true);
    if (const auto movement = PlayerControllerMarisel::Movement()) {
        movement->SetAllowTouchMovement(false);
        movement->LookAtTarget(movement->camPositionMenu);
        if (const auto camera = CameraMapMarisel::Instance()) {
            camera->GoToPosition(movement->camPositionMenu);
            // A screen whose aspect ratio is below kSmallRatio takes the small-menu size, by
            // default 10 instead of 8; a larger orthographic size brings more of the world into
            // view.
            const bool narrow = QY::Functions::ScreenInfo::GetAspectRatio() < CameraMapMarisel::kSmallRatio;
            camera->SetOrtographicSize(true, narrow ? smallMenuOrtographicSize : bigMenuOrtographicSize,
                                       kMenuCameraSeconds);
        }
    }
    HideTopMenuButtonsButtons();
    return true;
}

// Ends the slides of both menus, whichever one is being switched, and empties the handles.
void MapUIMenuController::CancelMovementTweens() {
    m_mapTween.Kill();
    m_treasureTween.Kill();
    m_mapTween = {};
    m_treasureTween = {};
}

Routine MapUIMenuController::BlockMenuSwitchAsync() {
    m_menuSwitchBlocked = true;
    co_await Seconds(kSwitchLock);
    m_menuSwitchBlocked = false;
}

Routine MapUIMenuController::ReplaceToPlayPositionAfterTimeAsync(float time) {
    co_await Seconds(time);
    // First stage, 0.45 s after closing: play resumes while the canvas is still on its way out.
    if (const auto ui = QY::UIManager::Instance()) ui->InMenu = false;
    ShowTopMenuButtons();
    const auto movement = PlayerControllerMarisel::Movement();
    const auto camera = CameraMapMarisel::Instance();
    // Touch steering and the camera are given back together; if either object is missing, neither
    // is.
    if (movement && camera) {
        movement->SetAllowTouchMovement(true);
        camera->FollowPlayer();
        camera->SetToStartingOrtographicSize();
    }
    co_await Seconds(time);
    // The flags are read again after the second wait, so a menu reopened meanwhile stays on.
    // Closed at 0 s and opened again at 0.6 s, the map menu is marked open at 0.9 s and keeps its
    // canvas.
    if (!m_mapOpened) mapCanvas->Owner().SetActive(false);
    if (!m_minigamesOpened) minigamesCanvas->Owner().SetActive(false);
}

// The touched position plays no part; the touch just starts a half-second wait.
void MapUIMenuController::ShowTopMenuButtonsAt(Vec3) {
    CallAfter("first_touch", kFirstTouchDelay, [this] { ShowTopMenuButtons(); });
}

void MapUIMenuController::SetGroups(float alpha, float titleAlpha) {
    topButtonsCanvasGroup->alpha = alpha;
    if (mainMenuButtonCanvasGroup) mainMenuButtonCanvasGroup->alpha = titleAlpha;
}

void MapUIMenuController::ShowTopMenuButtons() {
    // During a creature's scene the buttons stay away: a menu opened now would leave the scene unplaced.
    if (SkeletonAnimationBase::InPrimaryAnimation()) return;
    // Set before the routine starts, as the loop in FadeIn runs only while this is true.
    m_showing = true;
    if (const auto score = ScoreCanvasController::Instance()) score->allowAnimation = true;
    topButtonsCanvasGroup->Owner().SetActive(true);
    if (mainMenuButtonCanvasGroup) mainMenuButtonCanvasGroup->Owner().SetActive(true);
    // Stops a fade out as well, since both directions use this name; otherwise the two would write
    // opposite alphas.
    StopRoutine("fade");
    StartRoutine("fade", FadeIn());
}

void MapUIMenuController::HideTopMenuButtonsButtons() {
    if (const auto score = ScoreCanvasController::Instance()) score->allowAnimation = true;
    m_showing = false;
    StopRoutine("fade");
    // Taps are cut off at once, not at the end of the fade, so no second menu can be opened from
    // buttons that are disappearing.
    SetInteractable(topButtonsCanvasGroup, false);
    SetInteractable(mainMenuButtonCanvasGroup, false);
    StartRoutine("fade", FadeOut());
}

Routine MapUIMenuController::FadeIn() {
    m_changingState = true;
    // Each group rises from its own alpha: the title button is often in full view already, and must not blink out.
    float alpha = topButtonsCanvasGroup->alpha;
    // Without a title group the value just follows along, and SetGroups ignores it.
    float titleAlpha = mainMenuButtonCanvasGroup ? mainMenuButtonCanvasGroup->alpha : alpha;
    while (m_showing && alpha < kShownAlpha) {
        co_await EndOfFrame{};
        const float step = Time::Delta() * alphaSpeed;
        alpha += step;
        titleAlpha = std::min(titleAlpha + step, 1.f);
        // At the default speed of 0.5 a second, a fade from 0 reaches 0.95 after about 1.9 s and
        // then jumps to full. The title group jumps with it, even if it started lower and lags
        // behind.
        if (alpha >= kSnapShown) alpha = titleAlpha = 1;
        SetGroups(alpha, titleAlpha);
    }
    // A fade stopped by HideTopMenuButtonsButtons does not get this far, so half-shown buttons
    // stay dead to taps. Groups already in full view skip the loop and arrive here at once.
    SetInteractable(topButtonsCanvasGroup, true);
    SetInteractable(mainMenuButtonCanvasGroup, true);
    m_changingState = false;
}

Routine MapUIMenuController::FadeOut() {
    m_changingState = true;
    float alpha = topButtonsCanvasGroup->alpha;
    // The top group's alpha drives both groups. If it is already 0 the loop is skipped, and the
    // title group keeps its alpha and stays active.
    while (!m_showing && alpha > kHiddenAlpha) {
        co_await EndOfFrame{};
        alpha -= Time::Delta() * alphaSpeed;
        if (alpha <= kSnapHidden) {
            alpha = 0;
            // The routine runs on this controller and not on the groups, and still writes the
            // final 0 below after switching them off.
            topButtonsCanvasGroup->Owner().SetActive(false);
            if (mainMenuButtonCanvasGroup) mainMenuButtonCanvasGroup->Owner().SetActive(false);
        }
        SetGroups(alpha, alpha);
    }
    m_changingState = false;
}

}  // namespace WX
