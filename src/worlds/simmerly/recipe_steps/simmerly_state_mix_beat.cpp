/*
 * Runs a whisking step in two phases: a drag of the beater into the bowl, then beating with the
 * finger down until enough contact time has built up. AppearBowlAsync brings the bowl in and
 * starts gameplay, the beater's drag events lead to SetModeMixing, and from there OnBeatingUpdate
 * is the step's action. The touch callbacks record the finger's state and position, and the update
 * turns them into speed, progress and zoom. Once the time is reached, OnMixingFinised lets the
 * motion settle and completes the step.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_mix_beat.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/camera_rig_utility.h"
#include "worlds/simmerly/kitchen_objects/simmerly_animations_activators_controller.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kBowlInSeconds = 0.3f;
constexpr float kCameraAfterDrop = 0.5f;
constexpr float kSlowestBeat = 0.33f;
constexpr float kIdlePause = 0.1f;

// Drops the depth, so distances between touches are measured in the z = 0 plane.
Vec3 Flat(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace

void SimmerlyStateMixBeat::Describe(Type<SimmerlyStateMixBeat>& type) {
    using Self = SimmerlyStateMixBeat;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("mixingCvc", &Self::mixingCvc);
    type.Field("_input", &Self::_input);
    type.Field("_inputTransformPlacement", &Self::_inputTransformPlacement);
    type.Field("timeOfBeating", &Self::timeOfBeating);
    type.Field("touchPositionElapsedMax", &Self::touchPositionElapsedMax);
    type.Field("zoomCameraWhileMixing", &Self::zoomCameraWhileMixing);
    type.Field("cameraOrtoSizeSubsWhileMixing", &Self::cameraOrtoSizeSubsWhileMixing);
    type.Field("beaterToBowlTuto", &Self::beaterToBowlTuto);
    type.Field("rotateBeaterTuto", &Self::rotateBeaterTuto);
    type.Field("beater", &Self::beater);
    // Exposed as a field, but SetModeMixing resets it to 0, so a value set beforehand does not
    // shorten the beating.
    type.Field("mixingElapsedSeconds", &Self::mixingElapsedSeconds);
}
ENGINE_REGISTER(SimmerlyStateMixBeat);

Vec3 SimmerlyStateMixBeat::PositionInput() const {
    // The explicit placement wins, then the bowl's own position, then that of the step itself.
    if (_inputTransformPlacement) return _inputTransformPlacement->Position();
    const auto bowl = _input.Transform();
    return bowl ? bowl->Position() : GetTransform().Position();
}

void SimmerlyStateMixBeat::TryAssignComponents() {
    const auto bowl = _input.Transform();
    mixingBowl = bowl ? bowl->GetComponent<SimmerlyMixingBowl>() : nullptr;
    if (!mixingBowl) {
        Log::Error("Please assign a ref with mixing bowl component ({})", Path());
    } else {
        // Runs at start and again at launch. OnStepLaunched turns the animator back on afterwards,
        // so that order has to stay.
        mixingBowl->EnableAnimator(false);
    }
    // A beater that is already assigned keeps its own particles, even if it has none; the fallback
    // below is for one found among the children.
    if (beater) return;
    beater = GetComponentInChildren<SimmerlyBeater>(Inactive::Include);
    if (!beater) return Log::Error("please assign beater refs ({})", Path());
    if (!beater->fxOnMixingParticles) beater->fxOnMixingParticles = positiveFeedbackParticles;
}

void SimmerlyStateMixBeat::OnStepLaunched() {
    TryAssignComponents();
    if (mixingBowl) mixingBowl->EnableAnimator(true);
    if (!mixingCvc) mixingCvc = cvc;
    // Remembers the size before any zoom, because the zoom is computed from this start value and
    // not from the current one.
    if (mixingCvc) startCamOrthoSize = mixingCvc->orthographicSize;
}

Task<> SimmerlyStateMixBeat::AppearBowlAsync() {
    if (const auto bowl = _input.Transform()) {
        bowl->SetActive(true);
        // The move is not awaited: it runs beside the appear animations, whose returned duration
        // sets the wait.
        Tweens::Move(bowl, PositionInput(), kBowlInSeconds);
    }
    if (activatorController) co_await Seconds(activatorController->PlayAppearAnimations());
    CallOnAppeared();
    OnGameplayStarted();
}

void SimmerlyStateMixBeat::OnGameplayStarted() {
    // The drag handlers and the beating update use both without checking, so nothing is subscribed
    // unless both exist.
    if (!beater || !mixingBowl) return;
    beater->InitBeater();
    beater->onDragBegin.Add(this, &SimmerlyStateMixBeat::Beater_OnDragBegin);
    beater->onDragFailed.Add(this, &SimmerlyStateMixBeat::Beater_OnDragFailed);
    beater->onDragCompletedEvent.Add(this, &SimmerlyStateMixBeat::Beater_OnDragCompleted);
    beater->onDragCompletedAnimationComplete.Add(this, &SimmerlyStateMixBeat::Beater_OnDragCompletedAnimComplete);
    Listen(true);
    if (beaterToBowlTuto) beaterToBowlTuto->StartTutorial(true, 0);
}

void SimmerlyStateMixBeat::Beater_OnDragBegin() {
    if (beaterToBowlTuto) beaterToBowlTuto->StopTutorial();
}

void SimmerlyStateMixBeat::Beater_OnDragFailed() {
    if (beaterToBowlTuto) beaterToBowlTuto->StartTutorial(false, 0);
}

void SimmerlyStateMixBeat::Beater_OnDragCompleted() {
    // The animation-complete listener stays on: it is the one that starts the mixing once the
    // beater has settled.
    beater->onDragBegin.Remove(this, &SimmerlyStateMixBeat::Beater_OnDragBegin);
    beater->onDragFailed.Remove(this, &SimmerlyStateMixBeat::Beater_OnDragFailed);
    beater->onDragCompletedEvent.Remove(this, &SimmerlyStateMixBeat::Beater_OnDragCompleted);
    StartTask(SetMixingCameraActiveAsync(kCameraAfterDrop));
}

Task<> SimmerlyStateMixBeat::SetMixingCameraActiveAsync(float waitTime) {
    co_await Seconds(waitTime);
    CameraRigUtility::MoveToTopAndSetActive(mixingCvc);
}

void SimmerlyStateMixBeat::Beater_OnDragCompletedAnimComplete() {
    beater->onDragCompletedAnimationComplete.Remove(this, &SimmerlyStateMixBeat::Beater_OnDragCompletedAnimComplete);
    SetModeMixing();
}

void SimmerlyStateMixBeat::SetModeMixing() {
    // Touches are already heard during the drag, so a finger may still count as down. Clearing the
    // flag means beating waits for a new touch.
    isTouchingScreen = false;
    isOnBeatingState = true;
    if (rotateBeaterTuto) rotateBeaterTuto->StartTutorial(true, 0);
    mixingElapsedSeconds = 0;
    doAction = [this] { OnBeatingUpdate(); };
    beater->SetSortingLayersForMixing();
}

void SimmerlyStateMixBeat::OnBeatingUpdate() {
    if (isTouchingScreen) {
        // Time counts in full while the finger is down, even if it rests; speed changes how the
        // mixing looks, not how long it takes.
        mixingElapsedSeconds += Time::Delta();
        touchPosElapsed = Distance(Vec2(m_touchPos), Vec2(m_lastTouchPos));
        // Maps finger travel to a speed from 0.33 to 1. With a maximum of 1 and 0.5 units moved,
        // share is 0.5 and the result 0.33 + 0.67 * 0.5 = 0.665. A maximum of zero or less gives
        // full speed and avoids the division.
        const float share = touchPositionElapsedMax > 0 ? touchPosElapsed / touchPositionElapsedMax : 1;
        touchPosMultiplier = std::clamp(kSlowestBeat + (1 - kSlowestBeat) * share, kSlowestBeat, 1.f);
        beater->Mix(touchPosMultiplier);
        mixingBowl->UpdateMixingProgression(mixingElapsedSeconds, timeOfBeating, touchPosMultiplier);
        mixingBowl->UpSpeedAnimator(touchPosMultiplier);
        if (zoomCameraWhileMixing && mixingCvc && timeOfBeating > 0) {
            // Capped at 1 so the last frame cannot zoom too far. Four of 8 seconds give t = 0.5,
            // so a size of 5 with 0.5 to subtract becomes 4.75.
            const float t = std::min(mixingElapsedSeconds / timeOfBeating, 1.f);
            mixingCvc->orthographicSize = startCamOrthoSize - cameraOrtoSizeSubsWhileMixing * t;
        }
        if (mixingElapsedSeconds >= timeOfBeating) {
            isFinished = true;
            SetModeVoid();
            StartTask(OnMixingFinised());
        }
    } else {
        beater->SmoothSlow();
        mixingBowl->DownSpeedAnimator(touchPosMultiplier);
    }
    m_lastTouchPos = m_touchPos;
}

void SimmerlyStateMixBeat::OnTouchBegan(Vec3 worldPos) {
    isTouchingScreen = true;
    if (rotateBeaterTuto) rotateBeaterTuto->StopTutorial();
    // Both points start equal, so the first frame sees no travel instead of a jump from where the
    // last touch ended.
    m_touchPos = m_lastTouchPos = Flat(worldPos);
    if (isOnBeatingState && mixingBowl) mixingBowl->SetIsMixing(true);
}

void SimmerlyStateMixBeat::OnTouchUpdated(Vec3 worldPos) {
    if (isOnBeatingState) m_touchPos = Flat(worldPos);
}

void SimmerlyStateMixBeat::OnTouchEnded(Vec3 worldPos, float, float) {
    isTouchingScreen = false;
    m_touchPos = Flat(worldPos);
}

Task<> SimmerlyStateMixBeat::OnMixingFinised() {
    if (rotateBeaterTuto) rotateBeaterTuto->StopTutorial();
    mixingBowl->SetIsMixing(false);
    StartTask(beater->OnMixingEndSmoothExitAsync());
    isOnBeatingState = false;
    Listen(false);
    // Beating ends while the finger is still down, so the running touch has to be closed here.
    if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
    // The bowl is checked again after each wait, as it may be gone by then; a missing bowl also
    // ends this wait.
    co_await Until([this] { return !mixingBowl || mixingBowl->GetIsInIdleAnimation(); });
    co_await Seconds(kIdlePause);
    if (mixingBowl) mixingBowl->EnableAnimator(false);
    CompleteStepAsync(timeBeforeFinish);
}

}  // namespace SIMMERLY
