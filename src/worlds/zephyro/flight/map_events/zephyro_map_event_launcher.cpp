/*
 * Arms a spot with a mission, launches it when the plane comes near and hands the controls back
 * afterwards. InstantiateEventAndAssign arms the spot; Update then compares the plane's x with the
 * character's and, within reach, enters the zone and calls LaunchEvent, which starts the mission
 * and steers the plane to it. DisableZone ends the round by freeing the plane and reporting the
 * spot to the controller. Much of this works through flags and values in PlayerModules, shared
 * with the plane, so what a launch sets there FreePlayer has to undo.
 */
#include "worlds/zephyro/flight/map_events/zephyro_map_event_launcher.h"

#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "worlds/zephyro/flight/map_events/zephyro_main_events_controller.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_start_basic_animation.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/world/analytics.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kStarsFadeSeconds = 0.5f;
constexpr float kSpeedBackSeconds = 0.2f;

}  // namespace

void ZephyroMapEventLauncher::Describe(Type<ZephyroMapEventLauncher>& type) {
    using Self = ZephyroMapEventLauncher;
    // The transforms of the character and of the plane's goal are not registered here, since
    // InstantiateEventAndAssign takes them from the mission it makes.
    type.Field("PlayerModules", &Self::PlayerModules);
    type.Field("CameraModules", &Self::CameraModules);
    type.Field("ExplorationEncountersCounter", &Self::ExplorationEncountersCounter);
    type.Field("ExplorationClicksCounter", &Self::ExplorationClicksCounter);
    type.Field("onZoneEntered", &Self::onZoneEntered).Required();
    type.Field("onZoneExited", &Self::onZoneExited).Required();
    type.Field("onEventLaunched", &Self::onEventLaunched);
    type.Field("showCinematicBands", &Self::showCinematicBands);
    type.Field("hideCinematicBands", &Self::hideCinematicBands);
    type.Field("camPositioner", &Self::camPositioner);
    type.Field("onEventLaunchedSound", &Self::onEventLaunchedSound);
    type.Field("xDistanceToPlaceCamera", &Self::xDistanceToPlaceCamera);
    type.Field("xDistanceToLaunch", &Self::xDistanceToLaunch);
    type.Field("yPosOffsetFromPlayer", &Self::yPosOffsetFromPlayer);
    type.Field("clampedYMinMaxPositions", &Self::clampedYMinMaxPositions);
    type.Field("camStartAnimationSize", &Self::camStartAnimationSize);
    type.Field("playerSpeedMultiplierInZone", &Self::playerSpeedMultiplierInZone);
    type.Field("rotationMultiplier", &Self::rotationMultiplier);
    type.Field("circleCollider", &Self::circleCollider);
    type.Field("onTappedLaunchEventCollider", &Self::onTappedLaunchEventCollider);
    type.Field("eventToLaunch", &Self::eventToLaunch);
    type.Field("starRends", &Self::starRends);
    type.Operation("LaunchEventIfInZone", &Self::LaunchEventIfInZone);
    type.Operation("SetNotInZone", &Self::SetNotInZone);
}
ENGINE_REGISTER(ZephyroMapEventLauncher);

void ZephyroMapEventLauncher::Wake() {
    if (!circleCollider) circleCollider = GetComponent<CircleCollider>();
}

void ZephyroMapEventLauncher::Start() {
    // A spot without data of its own is given the game manager's; Update does nothing while
    // PlayerModules is empty.
    GameManagerZephyro::AssignPlayerModularDataIfNull(PlayerModules);
    GameManagerZephyro::AssignCameraModularDataIfNull(CameraModules);
}

void ZephyroMapEventLauncher::Update() {
    if (!m_zoneIsActive || m_eventLaunched || !characterPosition || !PlayerModules) return;
    const Vec3 plane = PlayerModules->CurrentWorldPosition ? PlayerModules->CurrentWorldPosition->value() : Vec3(0);
    // Only the horizontal distance counts, so a plane far above or below the character still sets
    // off the launch.
    const float dx = std::abs(plane.x - characterPosition->Position().x);
    if (dx > xDistanceToLaunch) {
        // An active mission holds the spot at its height, so the character does not slide up and
        // down with the plane.
        if (eventToLaunch && eventToLaunch->Owner().ActiveInHierarchy()) return;
        // With an offset of -2 and limits of -5 and 15, a plane at 20 gives 18, held to 15. The
        // lower limit must not exceed the upper one, as std::clamp requires.
        const float y =
            std::clamp(plane.y + yPosOffsetFromPlayer, clampedYMinMaxPositions.x, clampedYMinMaxPositions.y);
        GetTransform().SetPositionY(y);
        return;
    }
    // Only one mission at a time: a spot reached during another waits, armed, for the plane to come back.
    if (IsTrue(PlayerModules->IsInPrimaryEvent)) return;
    SetInZoneForMandatoryEvents();
    LaunchEvent();
}

void ZephyroMapEventLauncher::InstantiateEventAndAssign(Ref<ZephyroMapMainEventBase> eventTemplate) {
    // The spot owns its mission: the previous one is destroyed before the new one takes its place.
    if (eventToLaunch) Destroy(eventToLaunch->Owner());
    const auto made = Instantiate(eventTemplate, {.parent = GetTransform()});
    made->AssignLauncher(this);
    made->LoadCharacter();
    // The mission is a child of the spot, so at local zero it sits on the spot and moves with it.
    made->GetTransform().SetLocalPosition(Vec3(0));
    eventToLaunch = made;
    characterPosition = made->mainCharacterTransform;
    positionToGo = made->playerEventPosition;
    // The one place where this flag is cleared; until a new mission arrives, a spot that has
    // launched does not launch again.
    m_eventLaunched = false;
    m_zoneIsActive = true;
}

void ZephyroMapEventLauncher::SetInZoneForMandatoryEvents() {
    // Opens the way for LaunchEventIfInZone and lasts until FreePlayer.
    m_inZone = true;
    if (PlayerModules) SetFlag(PlayerModules->IsInPrimaryEventZone, true);
    Raise(onZoneEntered);
    if (eventToLaunch && eventToLaunch->simpleEventExtraLauncher)
        eventToLaunch->simpleEventExtraLauncher->ForceRaise({}, {});
    if (const auto look = PlayerControllerZephyro::Animation()) look->PlaySurprisedLoopAnimation();
}

void ZephyroMapEventLauncher::LaunchEvent() {
    if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
    // Set before the search below, so that a spot without a mission reports its error once and not
    // on every update.
    m_eventLaunched = true;
    // Serves a mission that already sits under the spot and was not assigned.
    if (!eventToLaunch) eventToLaunch = GetComponentInChildren<ZephyroMapMainEventBase>();
    if (!eventToLaunch) {
        Log::Error("No event attached to event launcher. Could not init!");
        // Leaves the zone again, as Update has entered it before the launch.
        return SetNotInZone();
    }
    for (const auto& star : starRends)
        if (star) Tweens::Fade(star, 0, kStarsFadeSeconds);
    if (const auto look = PlayerControllerZephyro::Animation()) look->PlayEnteredEventParticles();
    Raise(onEventLaunched);
    eventToLaunch->StartEvent();
    onEventLaunchedSound.Play();
    PlacePlayerToPosition();
    if (onTappedLaunchEventCollider) onTappedLaunchEventCollider->SetEnabled(false);
}

void ZephyroMapEventLauncher::PlacePlayerToPosition() {
    if (!PlayerModules) return;
    SetFlag(PlayerModules->AllowTouch, false);
    // The goal is written before the flag below goes up, so that whoever reacts to the flag finds
    // the new position.
    if (PlayerModules->CustomTargetPosition && positionToGo)
        PlayerModules->CustomTargetPosition->Set(positionToGo->Position());
    SetFlag(PlayerModules->IsGoingToCustomPosition, true);
    const auto start = eventToLaunch ? eventToLaunch->startAnimation.As<ZephyroMapEventStartBasicAnimation>()
                                     : Ref<ZephyroMapEventStartBasicAnimation>();
    // The faster turning is left out when a basic start animation stops the plane. A start of
    // another kind gives an empty reference here, and the multiplier applies.
    if (!(start && start->stopPlayerAtStartAnim) && PlayerModules->AngleSpeedMultiplier)
        PlayerModules->AngleSpeedMultiplier->SetRuntimeValue(rotationMultiplier);
}

void ZephyroMapEventLauncher::SendAnalyticsEvent() {
    // A missing counter is sent as 0 clicks but as -1 encounters, which keeps it apart from a true
    // count of zero.
    const int clicks = ExplorationClicksCounter ? ExplorationClicksCounter->value() : 0;
    const int encounters = ExplorationEncountersCounter ? ExplorationEncountersCounter->value() : -1;
    const float planeX =
        PlayerModules && PlayerModules->CurrentWorldPosition ? PlayerModules->CurrentWorldPosition->value().x : 0;
    // The last argument tells the side: a spot at x 40 with the plane at 25 gives true.
    Analytics::SendEvent_MapExplorationComplete(clicks, encounters, GetTransform().Position().x > planeX);
    // Both start again from zero, so the next report covers only what happens after this one.
    for (const auto& counter : {ExplorationClicksCounter, ExplorationEncountersCounter})
        if (counter) counter->SetRuntimeValue(0);
}

void ZephyroMapEventLauncher::LaunchEventIfInZone() {
    // Both checks are needed: a second call must not start the mission twice, and a call from
    // outside the zone must do nothing.
    if (!m_eventLaunched && m_inZone) LaunchEvent();
}

void ZephyroMapEventLauncher::SetNotInZone() {
    // A mission in progress keeps its hold on the plane; leaving the zone then has no effect.
    if (eventToLaunch && eventToLaunch->inThisEvent) return;
    FreePlayer();
    if (const auto look = PlayerControllerZephyro::Animation()) look->PlayIdleAnimation();
    Raise(onZoneExited);
}

void ZephyroMapEventLauncher::FreePlayer() {
    // A spot that is already disabled must not touch the shared flags, as another spot's mission
    // may be using them by now.
    if (!m_zoneIsActive || !PlayerModules) return;
    SetFlag(PlayerModules->AllowMovement, true);
    // The launch took the steering away; an end in any phase gives it back.
    SetFlag(PlayerModules->AllowTouch, true);
    SetFlag(PlayerModules->IsGoingToCustomPosition, false);
    if (PlayerModules->AngleSpeedMultiplier) PlayerModules->AngleSpeedMultiplier->SetRuntimeValue(1);
    if (const auto speed = PlayerModules->SpeedMultiplier) {
        // Goes from the present value, for example 0.66, to 1 in 0.2 seconds, so that the plane
        // does not jerk. The callback holds its own reference to the variable.
        Tweens::Between(this, speed->value(), 1.f, kSpeedBackSeconds, [speed](float value) {
            speed->SetRuntimeValue(value);
        }).Easing(Ease::InSine);
    }
    if (CameraModules) {
        if (CameraModules->TargetSize) CameraModules->TargetSize->Reset();
        if (CameraModules->SmoothSizeTime) CameraModules->SmoothSizeTime->Reset();
        SetFlag(CameraModules->IsFollowingPlayer, true);
    }
    m_inZone = false;
    SetFlag(PlayerModules->IsInPrimaryEventZone, false);
}

void ZephyroMapEventLauncher::DisableZone() {
    // Must come before the flag is cleared: FreePlayer returns at once for an inactive zone, and
    // the plane would stay without touch control.
    FreePlayer();
    m_zoneIsActive = false;
    if (eventsController) eventsController->AddLauncherToDisabledList(this);
}

}  // namespace ZEPHYRO
