/*
 * Runs a map mission as a chain of callbacks: StartEvent raises the shared flags and plays the
 * start animation, its finish leads to the camera's placing, and that opens the gameplay.
 * PlayEndingEventAnimation closes the gameplay and leads on to EndGameplayAndFreePlayer.
 * inThisEvent spans the whole run and m_inGameplay the middle part; together they decide whether a
 * request for the ending is played, kept or refused. Camera, speed and player state go out through
 * the variables in Modules, so what the start sets has to be put back at the end. Subclasses add
 * their part in the hooks called between these steps.
 */
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

#include <algorithm>
#include <cctype>

#include "components/hints/tutorial_controller_base.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/constants.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_animation.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_launcher.h"
#include "worlds/zephyro/flight/plane_tools/outline_flash.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_gun_tool_controller.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_rope_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/world/analytics.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// Measured in x and y alone: gameplay may open while the camera is still up to 0.8 units short of
// its target.
constexpr float kCameraPlacedDistance = 0.8f;
// Longest wait for the camera, about two seconds at 60 frames a second; after it the gameplay
// opens wherever the camera is.
constexpr int kCameraPlacingFrames = 120;
constexpr float kStartSpeedMultiplier = 1.5f;
// Takes the place of the ending animation's length when a mission has none assigned.
constexpr float kEndWithoutModuleSeconds = 0.5f;
constexpr float kOutlineAlpha = 0.66f;
constexpr float kOutlineTurn = 24;  // degrees
constexpr float kOutlineTurnSeconds = 1.5f;

// A mission may leave a variable unassigned; the write is then skipped, so callers have to check
// just Modules itself.
void SetFloat(const AssetRef<QY::Modular::FloatVariable>& variable, float value) {
    if (variable) variable->SetRuntimeValue(value);
}

}  // namespace

void ZephyroMapMainEventBase::Describe(Type<ZephyroMapMainEventBase>& type) {
    using Self = ZephyroMapMainEventBase;
    type.Field("Modules", &Self::Modules);
    type.Field("MissionAnalyticsId", &Self::MissionAnalyticsId);
    type.Field("playerEventPosition", &Self::playerEventPosition).Required();
    type.Field("camCurrentPosition", &Self::camCurrentPosition).Required();
    type.Field("duringEventCamPosition", &Self::duringEventCamPosition).Required();
    type.Field("mainCharacterTransform", &Self::mainCharacterTransform).Required();
    type.Field("outlinerRenderer", &Self::outlinerRenderer);
    type.Field("arrowIcon", &Self::arrowIcon);
    type.Field("tutorialController", &Self::tutorialController);
    type.Field("simpleEventExtraLauncher", &Self::simpleEventExtraLauncher);
    type.Field("simpleEventExtraReseter", &Self::simpleEventExtraReseter);
    type.Field("tool", &Self::tool);
    type.Field("duringGameplayEventCamTargetSize", &Self::duringGameplayEventCamTargetSize);
    type.Field("duringGameplayEventCamSmoothTime", &Self::duringGameplayEventCamSmoothTime);
    type.Field("duringGameplayEventCamOrtoSizeSmoothTime", &Self::duringGameplayEventCamOrtoSizeSmoothTime);
    type.Field("invertCharacter", &Self::invertCharacter);
    type.Field("eventLauncherColRadius", &Self::eventLauncherColRadius);
    type.Field("eventLauncherColliderOffset", &Self::eventLauncherColliderOffset);
    type.Field("onEventFinishedSound", &Self::onEventFinishedSound);
    type.Field("startAnimation", &Self::startAnimation);
    type.Field("endingAnimation", &Self::endingAnimation);
    type.Field("ipadExtraRatio", &Self::ipadExtraRatio);
    // The registered name differs from the member's here; scene data goes by "bounds", so that
    // text has to stay when the member is renamed.
    type.Field("bounds", &Self::UpdaterBounds);
    type.Operation("PlayEndingEventAnimation", &Self::PlayEndingEventAnimation);
    type.Operation("PlayEndingAnimationAfterTime", &Self::PlayEndingAnimationAfterTime);
    type.Operation("EndGameplayAndFreePlayer", &Self::EndGameplayAndFreePlayer);
}
ENGINE_REGISTER(ZephyroMapMainEventBase);

void ZephyroMapMainEventBase::Wake() {
    // Extents of exactly zero count as unset and get a default box; with one non-zero component
    // the scene's own bounds are kept.
    if (UpdaterBounds.extents == Vec3(0)) UpdaterBounds = Bounds(Vec3(0), Vec3(20, 20, 0));
    if (!Modules) Modules = GetComponent<ZephyroMapEventModulesContainer>();
    for (const auto& module : {startAnimation, endingAnimation})
        if (module) module->AssignEvent(this);
    // Looks through the direct children by name, not deeper ones. Nothing stops the loop at a
    // match, so among several children called Outliner the last one counts.
    if (!outlinerRenderer) {
        for (const auto& child : GetTransform().Children()) {
            if (child->Owner().Name() == "Outliner") outlinerRenderer = child->GetComponent<SpriteRenderer>();
        }
    }
}

void ZephyroMapMainEventBase::Start() { StartRoutine(StartRoutineCR()); }

Routine ZephyroMapMainEventBase::StartRoutineCR() {
    if (!tutorialController) tutorialController = GetComponentInChildren<TutorialControllerBase>();
    if (tutorialController) tutorialController->StopTutorial();
    if (outlinerRenderer) {
        outlinerRenderer->Owner().SetActive(false);
        // Taken before a flash can change it; the camera's placing and PlayOutlineAnimation both
        // go back to this scale.
        m_startOutlinerScale = outlinerRenderer->GetTransform().LocalScale();
    }
    // Copied ahead of OnStart, so a change that a subclass makes there to the gameplay size does
    // not reach this copy.
    camTargetSizeOnGameplayStart = duringGameplayEventCamTargetSize;
    OnStart();
    // Joining the updates waits a frame, so OnStart has long finished when the first OnUpdate
    // arrives.
    co_await NextFrame();
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
    // Called by hand, so that OnStartUpdatingInternal runs once at the beginning wherever the
    // plane is.
    OnStartUpdating();
}

// Placement and the character --------------------------------------------------------------------------------------

void ZephyroMapMainEventBase::AssignLauncher(Ref<ZephyroMapEventLauncher> launcher) {
    m_eventLauncher = launcher;
    // Once a launcher is assigned, the two extra listeners lose their collider reference. The
    // listeners themselves stay until PlayEndingEventAnimation destroys them.
    for (const auto& listener : {simpleEventExtraLauncher, simpleEventExtraReseter})
        if (listener) listener->collider2d = {};
}

// Empties the character's place, placeholders from the scene included, and lowers
// m_characterLoaded so that OnCharacterLoaded accepts a character again.
void ZephyroMapMainEventBase::UnloadCharacter() {
    if (m_currentCharacter) Destroy(m_currentCharacter);
    m_currentCharacter = {};
    m_charAnimator = {};
    if (mainCharacterTransform) {
        const auto placeholders = mainCharacterTransform->Children();
        // Goes from back to front, so that removing a child does not shift the ones still to come.
        for (auto child = placeholders.rbegin(); child != placeholders.rend(); ++child) Destroy((*child)->Owner());
    }
    m_characterLoaded = false;
}

void ZephyroMapMainEventBase::LoadCharacter() {
    UnloadCharacter();
    // The old character is already gone at this point, so missing data leaves the place empty.
    if (!Modules || !Modules->CharactersMainPath || !Modules->CharactersArray) return;
    const auto& names = *Modules->CharactersArray;
    if (names.Length() == 0) return;
    // Path and name are joined with nothing between them, so the path text must bring its own
    // separator. With three names the index is 0, 1 or 2, as the upper bound is left out.
    const std::string address = Modules->CharactersMainPath->text() + names.GetString(Random::Range(0, names.Length()));
    // The callback goes quiet with this event, so a load that ends after a scene change puts nobody anywhere.
    QY::AddressablesManager::LoadAssetAsync<Template>(address, {this, &ZephyroMapMainEventBase::OnCharacterLoaded});
}

void ZephyroMapMainEventBase::OnCharacterLoaded(AssetRef<Template> character) {
    // LoadCharacter does not cancel an earlier load, so two may be under way. The first to arrive
    // takes the place and later ones are dropped until UnloadCharacter lowers the flag.
    if (m_characterLoaded || !character || !mainCharacterTransform) return;
    m_characterLoaded = true;
    m_currentCharacter = Instantiate(character, {.parent = mainCharacterTransform});
    m_currentCharacter->GetTransform().SetLocalPosition(Vec3(0));
    m_currentCharacter->GetTransform().SetLocalScale(1);
    m_charAnimator = m_currentCharacter->GetComponent<CarCharacterAnimation>();
    if (m_charAnimator) m_charAnimator->SetInverted(invertCharacter);
}

Ref<Transform> ZephyroMapMainEventBase::CharacterAnchor() const {
    // Empty too when the loaded character carries no CarCharacterAnimation; its place then serves
    // as the anchor.
    if (m_charAnimator) return m_charAnimator->GetTransform();
    return mainCharacterTransform;
}

// The life of a mission ---------------------------------------------------------------------------------------------

void ZephyroMapMainEventBase::StartEvent() {
    // The raised flag also turns away a second call for this same mission, until
    // EndGameplayAndFreePlayer lowers it.
    if (Modules && IsTrue(Modules->PlayerInEvent)) return;
    if (m_eventLauncher) m_eventLauncher->SendAnalyticsEvent();
    if (Modules) {
        Raise(Modules->PlayIdleAnimationEvent);
        SetFlag(Modules->PlayerInEvent, true);
    }
    m_missionTimer = Time::SinceSceneLoad();
    // Clears what an earlier run left behind. A leftover m_endingRequested would end the new
    // gameplay the moment it opens.
    m_endingRequested = m_endingStarted = m_startStopped = false;
    for (const auto& module : {startAnimation, endingAnimation})
        if (module) module->OnEventStarted();
    // The start is set going before the hook, so OnEventStarted of a subclass already finds
    // inThisEvent true. With no start animation, the camera's placing has been launched by then as
    // well.
    PlayStartEventAnimation();
    OnEventStarted();
}

void ZephyroMapMainEventBase::PlayStartEventAnimation() {
    inThisEvent = true;
    if (Modules) {
        SetFloat(Modules->PlayerSpeedMultiplier, kStartSpeedMultiplier);
        SetFlag(Modules->CamIsFollowingPlayer, false);
    }
    // With no animation assigned the finish is reported at once, and the mission goes straight on
    // to placing the camera.
    if (startAnimation) return startAnimation->Play({this, &ZephyroMapMainEventBase::OnStartAnimationFinished});
    OnStartAnimationFinished();
}

void ZephyroMapMainEventBase::OnStartAnimationFinished() {
    // A finish that comes in after StopStartPhase is ignored; otherwise gameplay would open behind
    // an ending that is already playing.
    if (!m_startStopped) StartRoutine("placing", PlaceCameraForGameplay());
}

void ZephyroMapMainEventBase::StopStartPhase() {
    // Raised before Stop, so that a finish reported while stopping is ignored by
    // OnStartAnimationFinished.
    m_startStopped = true;
    if (startAnimation) startAnimation->Stop();
    // The flag alone is not enough: a routine still waiting for the camera would go on to send the
    // start's analytics and raise hideCinematicBands, though StartGameplay itself returns early.
    StopRoutine("placing");
    if (tutorialController) tutorialController->StopTutorial();
}

Routine ZephyroMapMainEventBase::PlaceCameraForGameplay() {
    // The target jumps to the mission's spot at once; the real camera gets there in its own time,
    // which the loop below waits for.
    camCurrentPosition->SetPosition(duringEventCamPosition->Position());
    if (Modules && Modules->CustomCamPosition) Modules->CustomCamPosition->Set(camCurrentPosition->Position());
    camCurrentTargetSize = duringGameplayEventCamTargetSize;
    if (outlinerRenderer) outlinerRenderer->GetTransform().SetLocalScale(m_startOutlinerScale);
    if (const auto movement = PlayerControllerZephyro::MovementController()) {
        movement->SetInPosition();
        movement->PauseMotorSound();
    }
    const auto distance = [this] {
        const auto camera = QY::Constants::Cam::Main();
        // A missing main camera gives distance 0, which counts as placed and ends the wait at
        // once.
        return camera ? Distance(Vec2(camera->GetTransform().Position()), Vec2(camCurrentPosition->Position())) : 0.f;
    };
    // The distance is tested before waiting, so a camera already in place costs no frame. The
    // error is logged after waits 119 and 120, when the limit is all but reached.
    for (int wait = 1; distance() > kCameraPlacedDistance && wait <= kCameraPlacingFrames; ++wait) {
        co_await NextFrame();
        if (wait >= kCameraPlacingFrames - 1) Log::Error("Cam last distance trying to place equals: {}", distance());
    }
    // Has to come before StartGameplay, which may play a kept ending and so send the next mark
    // itself; the other way round, the two times would be mixed up.
    MarkAnalytics(&Analytics::SendEvent_MapMissionStartAnimationComplete);
    StartGameplay();
    if (m_eventLauncher) Raise(m_eventLauncher->hideCinematicBands);
}

void ZephyroMapMainEventBase::StartGameplay() {
    // StartGameplayAfterTime can bring a late call here after the start was stopped.
    if (m_startStopped) return;
    m_inGameplay = true;
    if (Modules) SetFloat(Modules->CameraSmoothTime, duringGameplayEventCamSmoothTime);
    if (m_eventLauncher && m_eventLauncher->PlayerModules) SetFlag(m_eventLauncher->PlayerModules->AllowTouch, true);
    if (Modules) SetFloat(Modules->CameraSmoothSizeTime, duringGameplayEventCamOrtoSizeSmoothTime);
    if (tutorialController) tutorialController->StartTutorial(false, 0);
    OnGameplayStarted();
    // The request is cleared before the ending runs, so it is played once. Coming after
    // OnGameplayStarted, it gives subclasses their hooks in the usual order even when the gameplay
    // is over at once.
    if (std::exchange(m_endingRequested, false)) PlayEndingEventAnimation();
}

void ZephyroMapMainEventBase::OnUpdate() {
    // The hook runs through the start and the ending too, while the camera values below are passed
    // on during gameplay. They are written anew at each update, so a subclass can steer the camera
    // by moving camCurrentPosition or changing camCurrentTargetSize.
    if (inThisEvent) OnEventUpdated();
    if (!m_inGameplay || !Modules) return;
    if (Modules->CustomCamPosition && camCurrentPosition)
        Modules->CustomCamPosition->Set(camCurrentPosition->Position());
    SetFloat(Modules->CamCustomTargetSize, camCurrentTargetSize);
}

void ZephyroMapMainEventBase::OnEndedUpdating() {
    for (const auto& module : {startAnimation, endingAnimation})
        if (module) module->OnEndedUpdating();
}

void ZephyroMapMainEventBase::PlayEndingAnimationAfterTime(float time) {
    CallAfter(time, [this] { PlayEndingEventAnimation(); });
}

void ZephyroMapMainEventBase::PlayEndingEventAnimation() {
    // Both extra listeners go before the request is judged, even if it is then kept or refused.
    // Clearing the references lets a second call pass over them.
    if (simpleEventExtraReseter) {
        simpleEventExtraReseter->ForceRaise({}, {});
        Destroy(simpleEventExtraReseter->Owner());
        simpleEventExtraReseter = {};
    }
    if (simpleEventExtraLauncher) {
        Destroy(simpleEventExtraLauncher->Owner());
        simpleEventExtraLauncher = {};
    }
    if (!m_inGameplay) {
        // Asked for during the start, it waits for the gameplay; asked for again during the ending, it is refused.
        if (inThisEvent && !m_endingStarted) {
            m_endingRequested = true;
            return;
        }
        // Also reached when the mission is not running at all.
        return Log::Error("Not launching ending cause we are not in gameplay");
    }
    Log::Warning("calling play end event animation");
    // Both flags change before the hook and the animation, so that a further request made from
    // inside them is refused here instead of starting a second ending.
    m_inGameplay = false;
    m_endingStarted = true;
    onEventFinishedSound.Play();
    OnGameplayFinished();
    MarkAnalytics(&Analytics::SendEvent_MapMissionGameplayComplete);
    if (endingAnimation) {
        endingAnimation->Play({this, &ZephyroMapMainEventBase::EndGameplayAndFreePlayer});
    } else {
        // The delay lets the rest of this method, with the speed and the tutorial, finish before
        // the plane is set free.
        CallAfter(kEndWithoutModuleSeconds, [this] { EndGameplayAndFreePlayer(); });
    }
    if (Modules) {
        Raise(Modules->OnEventFinishedAnimationToPlayEvent);
        // Takes back the 1.5 set by PlayStartEventAnimation.
        SetFloat(Modules->PlayerSpeedMultiplier, 1);
    }
    if (tutorialController) {
        Destroy(tutorialController->Owner());
        // Emptied so that later calls to the tutorial setters do nothing.
        tutorialController = {};
    }
}

void ZephyroMapMainEventBase::EndGameplayAndFreePlayer() {
    // The hook comes first, while inThisEvent is still true and the shared variables still hold
    // the mission's values.
    OnEventFinished();
    inThisEvent = false;
    m_inGameplay = false;
    if (Modules) {
        SetFlag(Modules->PlayerInEvent, false);
        // Undoes the two smooth times that StartGameplay wrote.
        if (Modules->CameraSmoothTime) Modules->CameraSmoothTime->Reset();
        if (Modules->CameraSmoothSizeTime) Modules->CameraSmoothSizeTime->Reset();
    }
    if (m_eventLauncher) m_eventLauncher->DisableZone();
    if (const auto movement = PlayerControllerZephyro::MovementController()) movement->PlayIdleMotorSound();
    if (m_eventLauncher) Raise(m_eventLauncher->hideCinematicBands);
    MarkAnalytics(&Analytics::SendEvent_MapMissionEndAnimationComplete);
    QY::EngineAnalyticsManager::SendEvent_LevelComplete();
}

void ZephyroMapMainEventBase::StartGameplayAfterTime(float t) {
    CallAfter(t, [this] { StartGameplay(); });
}

// Frees the plane directly, without the ending animation, its sound or OnGameplayFinished.
void ZephyroMapMainEventBase::EndEventAfterTime(float seconds) {
    CallAfter(seconds, [this] { EndGameplayAndFreePlayer(); });
}

void ZephyroMapMainEventBase::OnRemoved() {
    QY::UpdateOnPlayerDistanceManager::RemoveListener(this);
    // A mission that is not running must leave the shared flags and the plane's tools alone, as
    // another mission may be using them.
    if (!inThisEvent) return;
    EndGameplayAndFreePlayer();
    // A tool left out on the plane would go on into the next map.
    if (const auto arm = PlayerControllerZephyro::KinematicTool()) arm->DisableHand(false, 0);
    if (const auto rope = PlayerControllerZephyro::RopeTool()) rope->Disable(false);
    if (const auto gun = PlayerControllerZephyro::GunTool()) gun->Disable(false);
}

// Looks and hints ---------------------------------------------------------------------------------------------------

void ZephyroMapMainEventBase::PlayOutlineAnimation(Vec3 position, float time, float fadeInTime, float fadeOutTime) {
    if (!outlinerRenderer) return;
    outlinerRenderer->GetTransform().SetPosition(position);
    // The whole flash lasts for the given time, fades included: with a time of 2 and a fade-out of
    // 0.5, the fade-out begins at 1.5 seconds.
    FlashOutline(*this, outlinerRenderer,
                 {.alpha = kOutlineAlpha,
                  .fadeInSeconds = fadeInTime,
                  .fadeOutAt = time - fadeOutTime,
                  .fadeOutSeconds = fadeOutTime,
                  .turnDegrees = kOutlineTurn,
                  .turnSeconds = kOutlineTurnSeconds,
                  .localScale = m_startOutlinerScale});
}

void ZephyroMapMainEventBase::SetTutorialMovePositions(Vec3 fromPos, Vec3 toPos) {
    if (tutorialController) tutorialController->SetFromAndToPositions(fromPos, toPos);
}

void ZephyroMapMainEventBase::SetTutorialPointAtPosition(Vec3 pos) {
    if (tutorialController) tutorialController->SetClickPosition(pos);
}

// An assigned id is sent as it stands. Otherwise the object's name is trimmed and put in lower
// case, so " Big Tower " becomes "big tower"; blanks inside the name stay.
std::string ZephyroMapMainEventBase::MissionName() const {
    if (MissionAnalyticsId && !MissionAnalyticsId->IsNullOrEmpty()) return MissionAnalyticsId->text();
    std::string name = Owner().Name();
    // Takes an unsigned char because isspace is undefined for negative values, which a plain char
    // can hold.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!name.empty() && blank(name.back())) name.pop_back();
    name.erase(name.begin(), std::ranges::find_if_not(name, blank));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// Sends the seconds since the last mark and starts counting afresh, so the times are per phase.
// Started at 10, with gameplay at 16 and the ending at 46, a mission reports 6 and then 30.
void ZephyroMapMainEventBase::MarkAnalytics(void (*send)(std::string_view, float)) {
    send(MissionName(), Time::SinceSceneLoad() - m_missionTimer);
    m_missionTimer = Time::SinceSceneLoad();
}

}  // namespace ZEPHYRO
