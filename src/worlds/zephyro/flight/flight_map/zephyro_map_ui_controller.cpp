/*
 * Slides the top bar, opens and closes the map and minigames panels, and takes the game out of
 * flight and back. OpenTopMenu and CloseTopMenu only record a wish and restart a timer; Update
 * starts the slide once that wish has differed from the last slide for long enough. Leaving and
 * resuming flight go through OpenMenuShared and CloseMenuShared, which write the shared camera and
 * movement variables and tween the materials. Input on five canvas groups is switched as one, off
 * when an animation starts and on from a completion callback. Start must run first, as it stores
 * the rest position, colours and transforms used later.
 */
#include "worlds/zephyro/flight/flight_map/zephyro_map_ui_controller.h"

#include "app_shell/screens/scene_load_buttons.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// The height the bar slides to when it leaves; its way back ends at the height Start read from the
// layout.
constexpr float kTopMenuOutY = 450;  // anchored units
constexpr float kTopMenuInSeconds = 1;
constexpr float kTopMenuOvershootIn = 2;
constexpr float kTopMenuOvershootOut = 3;
// How far below its place the map panel waits. OpenMapMenu brings it to anchored y 0 and
// CloseMapMenu sends it to -1440.
constexpr float kMapPanelDrop = 1440;
constexpr float kMapPanelInSeconds = 0.8f;
constexpr float kMapPanelOutSeconds = 0.6f;
constexpr float kPanelOvershoot = 2;
constexpr float kFadeSeconds = 0.5f;
// Opening starts the minigames panel at 17 times its size and shrinks it to 1; closing blows it up
// to 15, so both scales are far larger than the resting one.
constexpr float kMinigamesGrownScale = 17;
constexpr float kMinigamesShrunkScale = 15;
constexpr float kMinigamesTopMenuOutSeconds = 0.66f;
constexpr float kPaintshopSwingSeconds = 2;
constexpr float kPaintshopRestAngle = -3;
constexpr float kPaintshopRockAngle = 6;
constexpr float kLoadAfterZoomOut = 0.5f;
constexpr float kMenuTopMenuTimer = 0.5f;  // of the delay already gone: the bar leaves shortly after a menu opens

const Color kBlack(0, 0, 0, 1);
const Color kWhite(1, 1, 1, 1);

// Gives an empty reference for a missing group, so callers test the result and not the group.
Ref<RectTransform> RectOf(const Ref<CanvasGroup>& group) {
    return group ? group->Owner().GetComponent<RectTransform>() : Ref<RectTransform>();
}

// Switches the whole object that owns the group, which is separate from the group's alpha and its
// interactable flag.
void ShowGroup(const Ref<CanvasGroup>& group, bool active) {
    if (group) group->Owner().SetActive(active);
}

}  // namespace

void ZephyroMapUIController::Describe(Type<ZephyroMapUIController>& type) {
    using Self = ZephyroMapUIController;
    type.Field("gameState", &Self::gameState);
    type.Field("isMovingPlayer", &Self::isMovingPlayer);
    type.Field("allowPlayerMovement", &Self::allowPlayerMovement);
    type.Field("cameraTargetSizeVariable", &Self::cameraTargetSizeVariable);
    type.Field("cameraSizeSmoothTimeVariable", &Self::cameraSizeSmoothTimeVariable);
    type.Field("cameraPositionSmoothTimeVariable", &Self::cameraPositionSmoothTimeVariable);
    type.Field("cameraIsFollowingPlayerVariable", &Self::cameraIsFollowingPlayerVariable);
    type.Field("playerIsInEvent", &Self::playerIsInEvent);
    type.Field("playerIsInEventZone", &Self::playerIsInEventZone);
    type.Field("playerIsGoingForward", &Self::playerIsGoingForward);
    type.Field("cameraTargetPositionVariable", &Self::cameraTargetPositionVariable);
    type.Field("cameraCurrentPositionVariable", &Self::cameraCurrentPositionVariable);
    type.Field("onMenuOpened", &Self::onMenuOpened);
    type.Field("onMenuClosed", &Self::onMenuClosed);
    type.Field("isDirectToMinigamesMenu", &Self::isDirectToMinigamesMenu);
    type.Field("timeToShowAndHideTopMenu", &Self::timeToShowAndHideTopMenu);
    type.Field("tweenTime", &Self::tweenTime);
    type.Field("cameraTargetSizeValue", &Self::cameraTargetSizeValue);
    type.Field("cameraSizeSmoothTimeValue", &Self::cameraSizeSmoothTimeValue);
    type.Field("cameraPositionSmoothTimeValue", &Self::cameraPositionSmoothTimeValue);
    type.Field("cameraSumTargetPosition", &Self::cameraSumTargetPosition);
    type.Field("returnToGameplayTweenDelay", &Self::returnToGameplayTweenDelay);
    type.Field("topMenu", &Self::topMenu);
    type.Field("mainMenuGroup", &Self::mainMenuGroup);
    type.Field("fakeMenuGroup", &Self::fakeMenuGroup);
    type.Field("minigamesMenu", &Self::minigamesMenu);
    type.Field("minigamesMenuBackground", &Self::minigamesMenuBackground);
    type.Field("mapMenuParent", &Self::mapMenuParent);
    type.Field("mapMenuBack", &Self::mapMenuBack);
    type.Field("mapMenuFront", &Self::mapMenuFront);
    type.Field("goHomeGroup", &Self::goHomeGroup);
    type.Field("paintshopPivot", &Self::paintshopPivot);
    type.Field("tintedMaterials", &Self::tintedMaterials);
    type.Field("metaballsMaterial", &Self::metaballsMaterial);
    type.Field("skeletonMaterials", &Self::skeletonMaterials);
    // Operations are registered under text names, so renaming a method leaves the registered name
    // as it was until the string is changed too.
    type.Operation("OpenTopMenu", &Self::OpenTopMenu);
    type.Operation("CloseTopMenu", &Self::CloseTopMenu);
    type.Operation("OpenTopMenuIfNotMovingPlayer", &Self::OpenTopMenuIfNotMovingPlayer);
    type.Operation("OnPlayerStoppedMoving", &Self::OnPlayerStoppedMoving);
    type.Operation("ShowMainMenu", &Self::ShowMainMenu);
    type.Operation("HideMainMenu", &Self::HideMainMenu);
    type.Operation("OpenMapMenu", &Self::OpenMapMenu);
    type.Operation("CloseMapMenu", &Self::CloseMapMenu);
    type.Operation("OpenMinigamesMenu", &Self::OpenMinigamesMenu);
    type.Operation("CloseMinigamesMenu", &Self::CloseMinigamesMenu);
    type.Operation("ZoomOutAndLoadScene", &Self::ZoomOutAndLoadScene);
    type.Operation("ZoomOut", &Self::ZoomOut);
    type.Operation("ReturnToGameplay", &Self::ReturnToGameplay);
    type.Operation("CloseAllMenus", &Self::CloseAllMenus);
    type.Operation("SetAllowMovementPlayer", &Self::SetAllowMovementPlayer);
}
ENGINE_REGISTER(ZephyroMapUIController);

void ZephyroMapUIController::Start() {
    m_topMenuRT = RectOf(topMenu);
    if (m_topMenuRT) m_anchoredTopMenuYPos = m_topMenuRT->AnchoredPosition().y;
    // CloseMenuShared can run with no menu opened before it; the initial size then stands in for a
    // saved one.
    if (cameraTargetSizeVariable) m_cameraTargetSizeWhenOpeningMenu = cameraTargetSizeVariable->InitialValue;
    GameManagerZephyro::AssignGameStateIfNull(gameState);
    // Every child is switched on first, so this has to come before the lines below that switch
    // some of them off again.
    for (const auto& child : GetTransform().Children()) child->Owner().SetActive(true);
    // Read before any tween touches the material, because both TweenMaterials and RestoreMaterials
    // go back to this colour.
    if (metaballsMaterial) m_metaballsStartColor = metaballsMaterial->GetColor("_Color");
    m_minigamesRT = RectOf(minigamesMenu);
    m_mapRT = RectOf(mapMenuFront);

    if (mapMenuFront && mapMenuBack) {
        mapMenuFront->interactable = false;
        mapMenuBack->alpha = 0;
        // Only the parent is off. Both halves below it are left on, so OpenMapMenu and
        // CloseMapMenu show and hide the map with the parent alone.
        if (mapMenuParent) mapMenuParent->SetActive(false);
        ShowGroup(mapMenuFront, true);
        ShowGroup(mapMenuBack, true);
        if (m_mapRT) {
            const Vec3 place = m_mapRT->AnchoredPosition3D();
            Tweens::MoveAnchored(m_mapRT, Vec3(place.x, -kMapPanelDrop, place.z), tweenTime).Easing(Ease::InCirc);
            // The panel is put below its place at once, so it does not depend on the tween to be
            // out of view. For a panel laid out at y 0, this and the tween's end are both -1440.
            m_mapRT->SetAnchoredY(place.y - kMapPanelDrop);
        }
    }
    if (minigamesMenu) {
        minigamesMenu->interactable = false;
        if (m_minigamesRT) m_minigamesRT->SetLocalScale(kMinigamesShrunkScale);
        ShowGroup(minigamesMenu, false);
        if (minigamesMenuBackground) {
            minigamesMenuBackground->alpha = 0;
            ShowGroup(minigamesMenuBackground, false);
        }
        // OpenMinigamesMenu rocks the pivot from this angle, and CloseMinigamesMenu puts it back
        // here.
        if (paintshopPivot) paintshopPivot->SetLocalEulerAngles({0, 0, kPaintshopRestAngle});
    }
    ShowGroup(fakeMenuGroup, false);
    if (topMenu) {
        topMenu->interactable = true;
        ShowGroup(topMenu, true);
    }
    // m_lastOpenTopMenu starts as true, so this wish matches it and Update plays no slide: the bar
    // is simply there. If the player is in an event the call is ignored, the wish stays false, and
    // Update slides the bar out after the usual delay.
    OpenTopMenu();
    if (goHomeGroup) {
        goHomeGroup->alpha = 1;
        goHomeGroup->interactable = true;
    }
}

// The top bar -------------------------------------------------------------------------------------------------------

void ZephyroMapUIController::OpenTopMenu() {
    // During an event the wish is dropped, not kept for later: someone has to ask again once the
    // event is over.
    if (playerIsInEvent && playerIsInEvent->IsTrue()) return;
    m_topMenuTimer = 0;
    m_openTopMenu = true;
}

// Unlike opening, this is obeyed during an event as well. Setting the timer to 0 makes the wait
// start afresh with each call.
void ZephyroMapUIController::CloseTopMenu() {
    m_openTopMenu = false;
    m_topMenuTimer = 0;
}

void ZephyroMapUIController::OpenTopMenuIfNotMovingPlayer() {
    // A missing variable counts as a player who is not moving.
    if (!isMovingPlayer || isMovingPlayer->IsFalse()) OpenTopMenu();
}

void ZephyroMapUIController::OnPlayerStoppedMoving() {
    // The flag is not set again, so just one stop is skipped in the life of this object.
    if (m_firstStoppedMoving) {
        m_firstStoppedMoving = false;
        return;
    }
    OpenTopMenu();
}

void ZephyroMapUIController::Update() {
    // A wish that is withdrawn within the delay ends up equal to the last slide, and nothing
    // moves. With the default of 0.75 seconds, a close followed by an open 0.3 seconds later
    // leaves the bar still.
    if (m_openTopMenu == m_lastOpenTopMenu) return;
    m_topMenuTimer += Time::Delta();
    if (m_topMenuTimer < timeToShowAndHideTopMenu || !topMenu) return;

    // Both slides below name the bar's owner as their target so that this call finds them. A slide
    // out left running would end by switching off a bar that is on its way back in.
    Tweens::Kill(topMenu->Owner());
    topMenu->interactable = m_openTopMenu;
    // This covers the bar too, so when it slides in it takes input only after the completion
    // callback below.
    BlockAllCanvasGroups();
    if (m_openTopMenu) {
        // The slide out ends by switching the object off, so it must be on before it can be seen
        // coming back.
        topMenu->Owner().SetActive(true);
        if (m_topMenuRT) {
            Tweens::MoveAnchoredY(m_topMenuRT, m_anchoredTopMenuYPos, kTopMenuInSeconds)
                .Easing(Ease::OutBack, kTopMenuOvershootIn)
                .WithTarget(topMenu->Owner())
                .OnComplete(this, [this] {
                    // CloseMenuShared leaves the camera's size smoothing as the menu set it, so
                    // the zoom back into flight still uses that value until the bar has arrived.
                    ResetCamSizeSmoothTime();
                    SetInteractableAllCanvasGroups();
                });
        }
    } else if (m_topMenuRT) {
        Tweens::MoveAnchoredY(m_topMenuRT, kTopMenuOutY, m_closeTopMenuTweenTime)
            .Easing(m_closeTopMenuEase, kTopMenuOvershootOut)
            .WithTarget(topMenu->Owner())
            .OnComplete(this, [this] {
                if (topMenu) topMenu->Owner().SetActive(false);
            });
        // A special ease and time serve for one slide out. OpenMinigamesMenu sets InBack and 0.66
        // seconds, and here they return to the ordinary values for the next one.
        m_closeTopMenuEase = Ease::OutQuad;
        m_closeTopMenuTweenTime = 1;
    }
    // Recorded when a slide starts, not when it ends, so a new wish in mid-slide is noticed and
    // can replace it after the delay.
    m_lastOpenTopMenu = m_openTopMenu;
}

// Out of flight and back ------------------------------------------------------------------------------------------

void ZephyroMapUIController::OpenMenuShared() {
    // The current size has to be saved before the menu's own size is written over it below;
    // CloseMenuShared puts it back.
    if (cameraTargetSizeVariable) m_cameraTargetSizeWhenOpeningMenu = cameraTargetSizeVariable->value();
    if (cameraSizeSmoothTimeVariable) cameraSizeSmoothTimeVariable->SetRuntimeValue(cameraSizeSmoothTimeValue);
    if (cameraTargetSizeVariable) cameraTargetSizeVariable->SetRuntimeValue(cameraTargetSizeValue);
    // The target is an offset from where the camera is now, with depth unchanged. With the default
    // offset, a camera at x 10, y 20 is sent to x 13, y 16.
    if (cameraTargetPositionVariable && cameraCurrentPositionVariable)
        cameraTargetPositionVariable->Set(cameraCurrentPositionVariable->value() + Vec3(cameraSumTargetPosition, 0));
    if (cameraIsFollowingPlayerVariable) cameraIsFollowingPlayerVariable->SetFalse();
    TweenMaterials(true);
    if (allowPlayerMovement) allowPlayerMovement->SetFalse();
    // With the default delay of 0.75 seconds the bar starts to leave 0.25 seconds from now.
    // OpenMinigamesMenu overwrites this afterwards to make it leave sooner.
    m_topMenuTimer = kMenuTopMenuTimer;
    m_openTopMenu = false;
    if (goHomeGroup) {
        // This group is not among the five switched together, so it is handled here: input stops
        // before the fade out, and CloseMenuShared gives it back only after the fade in.
        goHomeGroup->interactable = false;
        Tweens::Fade(goHomeGroup, 0, kFadeSeconds);
    }
    // Raised last, so listeners find the camera and movement variables already set for the menu.
    if (onMenuOpened) onMenuOpened->Raise();
}

// Undoes OpenMenuShared. The two differ in timing: the plane may move again at once, while the
// materials and the way home wait for returnToGameplayTweenDelay.
void ZephyroMapUIController::CloseMenuShared() {
    TweenMaterials(false);
    if (allowPlayerMovement) allowPlayerMovement->SetTrue();
    OpenTopMenu();
    if (cameraTargetSizeVariable) {
        cameraTargetSizeVariable->SetRuntimeValue(m_cameraTargetSizeWhenOpeningMenu);
        // The saved size is used up here, so a further close without an open asks for the initial
        // size.
        m_cameraTargetSizeWhenOpeningMenu = cameraTargetSizeVariable->InitialValue;
    }
    if (cameraPositionSmoothTimeVariable) cameraPositionSmoothTimeVariable->Reset();
    if (cameraIsFollowingPlayerVariable) cameraIsFollowingPlayerVariable->SetTrue();
    if (goHomeGroup) {
        // With the defaults, a wait of 0.5 seconds and a fade of 0.5 mean the button can be
        // pressed about one second after the close.
        Tweens::Fade(goHomeGroup, 1, kFadeSeconds).Delay(returnToGameplayTweenDelay).OnComplete(this, [this] {
            if (goHomeGroup) goHomeGroup->interactable = true;
        });
    }
    if (onMenuClosed) onMenuClosed->Raise();
}

// Darkening starts at once and brightening waits for returnToGameplayTweenDelay. Each kind of
// material has its own property: a tint that returns to white, a fill phase that runs between 0
// and 1, and a colour that returns to the one read in Start.
void ZephyroMapUIController::TweenMaterials(bool toBlack) {
    const float delay = toBlack ? 0 : returnToGameplayTweenDelay;
    for (const auto& material : tintedMaterials)
        if (material) Tweens::MaterialColor(material, "_Tint", toBlack ? kBlack : kWhite, tweenTime).Delay(delay);
    for (const auto& material : skeletonMaterials)
        if (material) Tweens::MaterialFloat(material, "_FillPhase", toBlack ? 1.f : 0.f, tweenTime).Delay(delay);
    if (metaballsMaterial)
        Tweens::MaterialColor(metaballsMaterial, "_Color", toBlack ? kBlack : m_metaballsStartColor, tweenTime)
            .Delay(delay);
}

void ZephyroMapUIController::ResetCamSizeSmoothTime() {
    if (cameraSizeSmoothTimeVariable) cameraSizeSmoothTimeVariable->Reset();
}

void ZephyroMapUIController::SetAllowMovementPlayer(bool allow) {
    if (allowPlayerMovement) allowPlayerMovement->SetRuntimeValue(allow);
}

// Menus -------------------------------------------------------------------------------------------------------------

void ZephyroMapUIController::OpenMapMenu() {
    // With this flag set the map menu is itself the step out of flight, so it does the shared work
    // here and CloseMapMenu undoes it. Otherwise the map only lays its panel over the present
    // state.
    if (isDirectToMinigamesMenu) {
        OpenMenuShared();
        if (paintshopPivot) {
            Tweens::Kill(paintshopPivot);
            // The pivot starts a quarter turn away and swings to upright, going a little past it
            // because of the OutBack ease.
            paintshopPivot->SetLocalEulerAngles({0, 0, 90});
            Tweens::RotateLocal(paintshopPivot, 0, kPaintshopSwingSeconds).Easing(Ease::OutBack);
        }
    }
    BlockAllCanvasGroups();
    if (mapMenuParent) mapMenuParent->SetActive(true);
    if (mapMenuBack) Tweens::Fade(mapMenuBack, 1, kFadeSeconds).Easing(Ease::InSine);
    // With no panel there is no tween whose end could give input back, so it is given back now.
    if (!m_mapRT) return SetInteractableAllCanvasGroups();
    // Only the height is animated; x and depth are carried over from the layout.
    const Vec3 place = m_mapRT->AnchoredPosition3D();
    Tweens::MoveAnchored(m_mapRT, Vec3(place.x, 0, place.z), kMapPanelInSeconds)
        .Easing(Ease::OutBack, kPanelOvershoot)
        .OnComplete(this, &ZephyroMapUIController::SetInteractableAllCanvasGroups);
}

void ZephyroMapUIController::CloseMapMenu() {
    if (isDirectToMinigamesMenu) CloseMenuShared();
    BlockAllCanvasGroups();
    if (m_mapRT) {
        const Vec3 place = m_mapRT->AnchoredPosition3D();
        Tweens::MoveAnchored(m_mapRT, Vec3(place.x, -kMapPanelDrop, place.z), kMapPanelOutSeconds)
            .Easing(Ease::InBack, kPanelOvershoot);
    }
    // Shared by both endings below. The fade lasts as long as the panel's drop, so the parent is
    // switched off when both are through.
    const auto closed = [this] {
        SetInteractableAllCanvasGroups();
        if (mapMenuParent) mapMenuParent->SetActive(false);
    };
    if (!mapMenuBack) return closed();
    Tweens::Fade(mapMenuBack, 0, kMapPanelOutSeconds).Easing(Ease::InOutSine).OnComplete(this, closed);
}

void ZephyroMapUIController::OpenMinigamesMenu() {
    // Must be set before Update starts the slide out, which uses these two values and then resets
    // them.
    m_closeTopMenuEase = Ease::InBack;
    m_closeTopMenuTweenTime = kMinigamesTopMenuOutSeconds;
    OpenMenuShared();
    BlockAllCanvasGroups();
    ShowGroup(minigamesMenuBackground, true);
    ShowGroup(minigamesMenu, true);
    if (m_minigamesRT) {
        m_minigamesRT->SetLocalScale(kMinigamesGrownScale);
        Tweens::Scale(m_minigamesRT, 1, tweenTime).Easing(Ease::OutCirc);
    }
    if (minigamesMenuBackground) {
        // The background fade, not the scaling, decides when input returns; both last tweenTime.
        Tweens::Fade(minigamesMenuBackground, 1, tweenTime)
            .Easing(Ease::InOutSine)
            .OnComplete(this, &ZephyroMapUIController::SetInteractableAllCanvasGroups);
    } else {
        SetInteractableAllCanvasGroups();
    }
    // Rocks between the rest angle of -3 and 6 degrees, two seconds each way. CloseMinigamesMenu
    // kills it.
    if (paintshopPivot)
        Tweens::RotateLocal(paintshopPivot, kPaintshopRockAngle, kPaintshopSwingSeconds)
            .Easing(Ease::InOutSine)
            .PingPong();
    // Makes the whole delay count as gone, so the next Update starts the bar's slide. It has to
    // follow OpenMenuShared, which sets the timer to a smaller head start.
    m_topMenuTimer = timeToShowAndHideTopMenu;
}

void ZephyroMapUIController::CloseMinigamesMenu() {
    CloseMenuShared();
    BlockAllCanvasGroups();
    if (!m_minigamesRT || !minigamesMenuBackground) return SetInteractableAllCanvasGroups();
    Tweens::Scale(m_minigamesRT, kMinigamesShrunkScale, tweenTime).Easing(Ease::InCirc);
    // The objects stay on until the fade is done, or the closing animation would not be seen.
    Tweens::Fade(minigamesMenuBackground, 0, tweenTime).Easing(Ease::InOutSine).OnComplete(this, [this] {
        SetInteractableAllCanvasGroups();
        ShowGroup(minigamesMenu, false);
        ShowGroup(minigamesMenuBackground, false);
        if (paintshopPivot) {
            // The rocking tween must be stopped before the angle is set, or it would turn the
            // pivot away again.
            Tweens::Kill(paintshopPivot);
            paintshopPivot->SetLocalEulerAngles({0, 0, kPaintshopRestAngle});
        }
    });
}

void ZephyroMapUIController::ZoomOutAndLoadScene(Ref<SceneLoadButton> button) {
    ZoomOut();
    // The button is pressed half a second later, which with the default tweenTime is as long as
    // the fade in ZoomOut. The reference is copied into the callback and tested there, since the
    // button may be gone by then.
    CallAfter(kLoadAfterZoomOut, [button] {
        if (button) button->OnButtonClicked();
    });
}

// Leaves flight as a menu does, with the fake menu group faded in instead of a panel. Input stays
// blocked at the end; ReturnToGameplay is the counterpart that gives it back.
void ZephyroMapUIController::ZoomOut() {
    OpenMenuShared();
    if (fakeMenuGroup) {
        ShowGroup(fakeMenuGroup, true);
        fakeMenuGroup->alpha = 0;
        Tweens::Fade(fakeMenuGroup, 1, tweenTime).Easing(Ease::InOutSine);
    }
    BlockAllCanvasGroups();
}

void ZephyroMapUIController::ReturnToGameplay() {
    CloseMenuShared();
    // Without this group, input comes back when the top bar has finished sliding in.
    if (!fakeMenuGroup) return;
    Tweens::Fade(fakeMenuGroup, 0, tweenTime)
        .Easing(Ease::InOutSine)
        .Delay(returnToGameplayTweenDelay)
        .OnComplete(this, [this] {
            SetInteractableAllCanvasGroups();
            ShowGroup(fakeMenuGroup, false);
        });
}

// Closes both menus without asking which one is open, so the shared closing steps run at least
// once, and twice when isDirectToMinigamesMenu is set.
void ZephyroMapUIController::CloseAllMenus() {
    CloseMapMenu();
    CloseMinigamesMenu();
    // Matters during an event: OpenTopMenu then returns before it resets the timer, so the wait is
    // restarted here.
    m_topMenuTimer = 0;
}

void ZephyroMapUIController::ShowMainMenu() {
    if (!mainMenuGroup) return;
    mainMenuGroup->interactable = true;
    // Stops a fade out still under way, whose completion would turn input off on a menu that is
    // being shown.
    Tweens::Kill(mainMenuGroup);
    Tweens::Fade(mainMenuGroup, 1, kFadeSeconds).Easing(Ease::InOutSine);
}

void ZephyroMapUIController::HideMainMenu() {
    if (!mainMenuGroup) return;
    Tweens::Kill(mainMenuGroup);
    Tweens::Fade(mainMenuGroup, 0, kFadeSeconds).Easing(Ease::InOutSine).OnComplete(this, [this] {
        // Input ends with the fade, not at its start, so the menu still responds while it fades.
        if (mainMenuGroup) mainMenuGroup->interactable = false;
    });
}

// One switch with no count of who blocked it: the first animation to finish frees all five groups,
// even if another is still running. The home, main and fake groups are left out and keep their own
// state.
void ZephyroMapUIController::SetGroupsInteractable(bool interactable) {
    for (const auto& group : {topMenu, minigamesMenu, minigamesMenuBackground, mapMenuBack, mapMenuFront})
        if (group) group->interactable = interactable;
}

void ZephyroMapUIController::BlockAllCanvasGroups() { SetGroupsInteractable(false); }
void ZephyroMapUIController::SetInteractableAllCanvasGroups() { SetGroupsInteractable(true); }

void ZephyroMapUIController::OnDestroy() { RestoreMaterials(); }

// Sets the values directly, because no tween can be relied on once this object is being destroyed.
// A map left with a menu open would otherwise leave its materials dark or halfway there.
void ZephyroMapUIController::RestoreMaterials() {
    for (const auto& material : skeletonMaterials)
        if (material) material->SetFloat("_FillPhase", 0);
    for (const auto& material : tintedMaterials)
        if (material) material->SetColor("_Tint", kWhite);
    if (metaballsMaterial) metaballsMaterial->SetColor("_Color", m_metaballsStartColor);
}

}  // namespace ZEPHYRO
