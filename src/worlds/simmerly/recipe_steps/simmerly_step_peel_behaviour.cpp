/*
 * Drives a peeling step as a state machine. The peeler first follows the finger to the ingredient,
 * then runs along one curve after another while the finger is held, and each finished curve drops
 * a strip. Touch handlers only change the state and the aim point, while OnStepUpdate does the
 * moving. Each phase has a waiting and a touched state that share one update, so motion can ease
 * out after the finger lifts. In between, coroutines play the transitions in states that the touch
 * handlers and the update ignore, and they open the next state when done.
 */
#include "worlds/simmerly/recipe_steps/simmerly_step_peel_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/camera_rig_utility.h"
#include "worlds/simmerly/kitchen_objects/simmerly_animations_activators_controller.h"

using namespace Engine;

namespace {

constexpr float kMoveToIngredientSeconds = 1;
constexpr float kJumpPower = 2;
constexpr Vec3 kFastStartOffset{30, 30, 0};  ///< moves the aim away, so that peeling starts at full speed
constexpr float kSpeedRampPerSecond = 2;
constexpr float kStripSeconds = 1;
constexpr float kStripFallY = -15;
constexpr Vec2 kStripTurn{300, 370};      ///< degrees
constexpr Vec2 kIngredientShake{15, 25};  ///< degrees about z, chosen between the two
constexpr float kIngredientShakeSeconds = 0.25f;
constexpr Tweens::Shake kIngredientShaking{.vibrato = 10, .randomness = 90, .fadeOut = true};
constexpr float kOvershoot = 1.07f;  ///< of the finished path, out and back
constexpr float kOvershootSeconds = 0.15f;
constexpr float kToNextPathSeconds = 0.5f, kToNextPathDelay = 0.5f;
// Just longer than the fall, so the strip's tweens are over before the strip is used again.
constexpr float kStripBackAfter = kStripSeconds + 0.01f;  ///< once it has fallen
constexpr float kStripShownAfter = 0.1f;                  ///< seconds after it is back under its follower
constexpr float kCompleteAfterLast = 0.5f, kHideFollowerAfter = 0.5f;
constexpr Vec2 kPeelSoundGap{0.3f, 0.6f};  ///< seconds
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.33f;
constexpr float kPulseEndSeconds = 0.5f, kPulseEndDelay = 0.01f;
constexpr float kLeastStartDistance = 0.001f;  ///< world units, so that the share of the way left stays finite

Vec3 Flat(Vec3 point) { return {point.x, point.y, 0}; }

float Distance2D(Vec3 a, Vec3 b) { return Distance(Vec2(a), Vec2(b)); }

}  // namespace

void SimmerlyStepPeelBehaviour::PeelData::Describe(Type<PeelData>& type) {
    type.Field("curveToFollow", &PeelData::curveToFollow).Required();
    type.Field("shaderController", &PeelData::shaderController).Required();
    type.Field("fromZeroToOne", &PeelData::fromZeroToOne);
    type.Field("shaderCuttofStartEndPos", &PeelData::shaderCuttofStartEndPos);
}

void SimmerlyStepPeelBehaviour::Describe(Type<SimmerlyStepPeelBehaviour>& type) {
    using Self = SimmerlyStepPeelBehaviour;
    type.Base<SIMMERLY::SimmerlyStateStepBaseBehaviour>();
    type.Field("ingredientToPeel", &Self::ingredientToPeel).Required();
    type.Field("peelCvc", &Self::peelCvc);
    type.Field("peeler", &Self::peeler).Required();
    type.Field("peelSpriteRend", &Self::peelSpriteRend).Required();
    type.Field("peelFollower", &Self::peelFollower).Required();
    type.Field("peelerParticlesGoodFeedbackPos", &Self::peelerParticlesGoodFeedbackPos);
    type.Field("peelOrder", &Self::peelOrder).Required();
    type.Field("moveSmoothTime", &Self::moveSmoothTime);
    type.Field("targetPeelerZEuler", &Self::targetPeelerZEuler);
    type.Field("distToLaunchPeelNormalized", &Self::distToLaunchPeelNormalized);
    type.Field("distanceToConsiderTouch", &Self::distanceToConsiderTouch);
    type.Field("maxTimeToPeel", &Self::maxTimeToPeel);
    type.Field("maxDistanceToGainMaxSpeed", &Self::maxDistanceToGainMaxSpeed);
    type.Field("minMaxPeelSpeed", &Self::minMaxPeelSpeed);
    type.Field("removeIngredientAtEnd", &Self::removeIngredientAtEnd);
    type.Field("m_tutoFirstMove", &Self::m_tutoFirstMove);
    type.Field("m_tutoPeel", &Self::m_tutoPeel);
    type.Field("fxPeelingParticles", &Self::fxPeelingParticles);
    type.Field("fxPeelFinishedParticles", &Self::fxPeelFinishedParticles);
    type.Field("fxPeelStartDragParticles", &Self::fxPeelStartDragParticles);
    type.Field("fxPeelStartMoveDragSound", &Self::fxPeelStartMoveDragSound);
    type.Field("fxPeelCompleteDragSound", &Self::fxPeelCompleteDragSound);
    type.Field("fxPeelingSounds", &Self::fxPeelingSounds);
    type.Field("peelCount", &Self::peelCount);
    type.Field("timeCounting", &Self::timeCounting);
    type.Field("peelDeltaSpeed", &Self::peelDeltaSpeed);
    type.Field("m_currentState", &Self::m_currentState);
}
ENGINE_REGISTER(SimmerlyStepPeelBehaviour);

void SimmerlyStepPeelBehaviour::OnCreated() {
    SimmerlyStateStepBaseBehaviour::OnCreated();
    timeBeforeFinish = 2;
    // In this state neither touches nor the update do anything, which holds until
    // OnGameplayStarted.
    m_currentState = SimmerlyPeelState::blocked;
}

void SimmerlyStepPeelBehaviour::OnStart() {
    if (m_tutoFirstMove) m_tutoFirstMove->StopTutorial();
    if (m_tutoPeel) m_tutoPeel->StopTutorial();
    // Kept before any pulse starts, so that StopPulse can restore the true size.
    m_peelerStartScale = peeler->LocalScale();
    for (const PeelData& peel : peelOrder) {
        // Sets the look before the first cut. From then on Peel takes the cutoff from
        // shaderCuttofStartEndPos instead of this flag.
        if (peel.shaderController) peel.shaderController->cutoff = peel.fromZeroToOne ? 0.f : 1.f;
    }
    if (fxPeelingParticles) fxPeelingParticles->Stop();
}

// Depth is left out, since the peeler is kept at z 0 and the ingredient need not be.
float SimmerlyStepPeelBehaviour::DistanceToIngredient() const {
    return Distance2D(ingredientToPeel->Position(), peeler->Position());
}

void SimmerlyStepPeelBehaviour::OnGameplayStarted() {
    Listen(true);
    // FollowFinger divides by this distance, so it must not be zero even if the peeler starts on
    // the ingredient.
    m_startDistBetweenPeelerAndIng = std::max(DistanceToIngredient(), kLeastStartDistance);
    m_peelerEuler = peeler->LocalEulerAngles();
    // Angles above 180 become negative so that the turn takes the short way: 350 becomes -10, and
    // a target of 20 is then 30 degrees off instead of 330.
    m_startZPeelerRotation = m_peelerEuler.z > 180 ? m_peelerEuler.z - 360 : m_peelerEuler.z;
    // The aim starts on the peeler itself, so it stays put until the first touch.
    m_currentTouchPos = Flat(peeler->Position());
    m_currentVelocity = Vec2(0);
    m_currentState = SimmerlyPeelState::wait_peel_to_ingredient;
    StartPulse();
    if (m_tutoFirstMove) {
        m_tutoFirstMove->SetFromAndToPositions(peeler->Position(), ingredientToPeel->Position());
        m_tutoFirstMove->StartTutorial(true, 0);
    }
}

void SimmerlyStepPeelBehaviour::OnStepUpdate() {
    switch (m_currentState) {
        case SimmerlyPeelState::wait_peel_to_ingredient:
        // The waiting state moves too, which lets the peeler glide on to the last finger position
        // after a release.
        case SimmerlyPeelState::peel_moving_to_ingredient:
            FollowFinger();
            break;
        case SimmerlyPeelState::wait_for_peel_cut:
        case SimmerlyPeelState::peel_cutting:
            Peel();
            break;
        default:
            break;
    }
    UpdatePeelingSounds();
}

void SimmerlyStepPeelBehaviour::FollowFinger() {
    const float distance = DistanceToIngredient();
    // The share is 1 at the starting distance and 0 on the ingredient. With a start of -10 and a
    // target of 20, half way gives 5. Dragging farther off than the start takes the share above 1
    // and turns the peeler past its first angle.
    const float share = distance / m_startDistBetweenPeelerAndIng;
    // The peeler turns to its working angle as it nears the ingredient.
    const float z = targetPeelerZEuler + (m_startZPeelerRotation - targetPeelerZEuler) * share;
    peeler->SetLocalEulerAngles({m_peelerEuler.x, m_peelerEuler.y, z});
    const Vec2 moved =
        SmoothDamp(Vec2(peeler->Position()), Vec2(m_currentTouchPos), m_currentVelocity, moveSmoothTime, Time::Delta());
    peeler->SetPosition({moved.x, moved.y, 0});
    if (share > distToLaunchPeelNormalized) return;
    // Blocked before the touch is ended, because OnTouchEnded does nothing in this state and so
    // can't bring back the hint or the waiting state.
    m_currentState = SimmerlyPeelState::blocked;
    if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
    if (m_tutoFirstMove) m_tutoFirstMove->StopTutorial();
    StartTask(TakePeelerToIngredient());
}

// Carries the peeler to the start of the first curve and gets the strip ready there. The state
// stays blocked for the whole second of the jump, so nothing else moves the peeler. Only the last
// line lets Peel begin.
Task<> SimmerlyStepPeelBehaviour::TakePeelerToIngredient() {
    fxPeelCompleteDragSound.Play();
    PlayPositiveFeedbackAt(peelerParticlesGoodFeedbackPos ? peelerParticlesGoodFeedbackPos : peeler);
    m_peelerEuler.z = targetPeelerZEuler;
    const PeelData& path = peelOrder[peelCount];
    Tweens::Jump(peeler, Flat(path.curveToFollow->PointAt(0)), kJumpPower, 1, kMoveToIngredientSeconds)
        .Easing(Ease::Linear);
    Tweens::RotateLocal(peeler, m_peelerEuler, kMoveToIngredientSeconds).Easing(Ease::OutCirc);
    // With the aim pushed away below, this lets the first cut begin without a finger. Peel then
    // loses 2 a second while it waits, so the peeler coasts for half a second and stops.
    peelDeltaSpeed = 1;
    m_currentTouchPos += kFastStartOffset;
    // The follower is put on the curve while the strip is still unseen, so it doesn't show up in
    // the wrong place.
    peelFollower->bezier = path.curveToFollow;
    peelFollower->position = 0;
    co_await Seconds(kMoveToIngredientSeconds);
    if (peelCvc) CameraRigUtility::MoveToTopAndSetActive(peelCvc);
    if (m_tutoPeel) m_tutoPeel->StartTutorial(true, 0);
    // The strip waits unseen until the peeler is on the ingredient.
    peelSpriteRend->SetColor(Color(1, 1, 1, 1));
    PlayRandomPeelingSound();
    m_currentState = SimmerlyPeelState::wait_for_peel_cut;
}

// Advances the current cut by one frame, both when the finger holds and when it has let go.
// Progress is a time that runs faster the farther the finger is from the ingredient, and the
// peeler, the strip and the shader cutoff are all set from it, which keeps them together.
void SimmerlyStepPeelBehaviour::Peel() {
    if (!HasMorePeelToDo()) return;
    const PeelData& path = peelOrder[peelCount];
    // With a full-speed distance of 10 and speeds from 1 to 3, a finger 5 away gives a reach of
    // 0.5 and a speed of 2. A cut of 4 then takes 2 seconds. Beyond 10 the speed rises no further.
    const float reach =
        std::clamp(Distance2D(m_currentTouchPos, ingredientToPeel->Position()) / maxDistanceToGainMaxSpeed, 0.f, 1.f);
    const float speed = minMaxPeelSpeed.x + (minMaxPeelSpeed.y - minMaxPeelSpeed.x) * reach;
    if (fxPeelingParticles && !fxPeelingParticles->IsPlaying()) fxPeelingParticles->Play();
    timeCounting += speed * Time::Delta() * peelDeltaSpeed;
    // Peeling eases off within half a second of the finger lifting, and back on as quickly.
    const float ramp = kSpeedRampPerSecond * Time::Delta();
    peelDeltaSpeed =
        std::clamp(peelDeltaSpeed + (m_currentState == SimmerlyPeelState::peel_cutting ? ramp : -ramp), 0.f, 1.f);
    const float t = timeCounting / maxTimeToPeel;
    // The last frame can carry t past 1, so the peeler and the strip are held at the end of the
    // curve.
    peeler->SetPosition(Flat(path.curveToFollow->PointAt(std::min(t, 1.f))));
    peelFollower->position = std::min(t, 1.f);
    if (path.shaderController) {
        const Vec2 ends = path.shaderCuttofStartEndPos;
        path.shaderController->cutoff = ends.x + (ends.y - ends.x) * std::clamp(t, 0.f, 1.f);
    }
    if (t < 1) return;
    timeCounting = 0;
    // The state changes before the next frame, so Peel can't run on into the following curve
    // during the animation.
    m_currentState = SimmerlyPeelState::peel_cut_anim;
    // Raised before the task starts, because StripComesOff takes peelCount - 1 as the finished
    // curve and peelCount as the next.
    ++peelCount;
    StartTask(StripComesOff());
}

// Drops the finished strip, then either brings the same sprite back for the next curve or
// completes the step. The tweens run alongside this task, so its waits have to match their
// lengths.
Task<> SimmerlyStepPeelBehaviour::StripComesOff() {
    m_currentState = SimmerlyPeelState::peel_cut_anim;
    if (m_tutoPeel) m_tutoPeel->StopTutorial();
    m_peelingSoundsPlaying = false;
    Transform& follower = peelFollower->GetTransform();
    // Read while the follower still has its parent, as these local angles are restored under that
    // parent later.
    const Vec3 followerAngles = follower.LocalEulerAngles();
    // Switched off so that the follower stops holding the strip to the curve and the fall can move
    // it.
    peelFollower->SetEnabled(false);
    // The strip falls in front of everything and outside the mask; the old setting is kept because
    // the next curve uses the same renderer.
    const MaskInteraction mask = peelSpriteRend->maskInteraction;
    peelSpriteRend->maskInteraction = MaskInteraction::None;
    peelSpriteRend->sortingLayer = SortingLayer::Foreground;
    if (fxPeelFinishedParticles) {
        fxPeelFinishedParticles->GetTransform().SetPosition(follower.Position());
        fxPeelFinishedParticles->Play();
    }
    if (fxPeelingParticles) fxPeelingParticles->Stop();

    Tweens::ShakeRotation(ingredientToPeel, Vec3(0, 0, Random::Range(kIngredientShake)), kIngredientShakeSeconds,
                          kIngredientShaking);
    fxEndingSound.Play();

    const Ref<Transform> parent = follower.Parent();
    // With no parent, the local height that is tweened next is the world height, so the strip
    // falls straight down however the ingredient is turned.
    follower.SetParent(nullptr);
    Tweens::MoveLocalY(follower, kStripFallY, kStripSeconds).Easing(Ease::InCirc);
    float turn = Random::Range(kStripTurn);
    if (std::fmod(turn, 2.f) == 0) turn = -turn;
    Tweens::RotateBy(follower, turn, kStripSeconds);
    Tweens::Fade(peelSpriteRend, 0, kStripSeconds / 2).Delay(kStripSeconds / 2).Easing(Ease::InOutSine);

    // The peeler runs a little past the end of the path and back.
    const Ref<CurvePath> finished = peelOrder[peelCount - 1].curveToFollow;
    Tweens::Between(this, 1.f, kOvershoot, kOvershootSeconds,
                    [this, finished](float at) { peeler->SetPosition(Flat(finished->PointAt(at))); })
        .Easing(Ease::InCirc)
        .Loops(2, Loop::Yoyo);

    if (HasMorePeelToDo()) {
        const PeelData& next = peelOrder[peelCount];
        // Out and back take 0.3 seconds, and this move starts at 0.5, so the two tweens never pull
        // at the peeler together. It ends at 1.0, just before the wait below does at 1.01, so the
        // peeler is in place when cutting opens again.
        Tweens::Move(peeler, Flat(next.curveToFollow->PointAt(0)), kToNextPathSeconds)
            .Delay(kToNextPathDelay)
            .Easing(Ease::InOutCirc);
        // The reference to the next entry is used again after this wait, so peelOrder must not
        // change in the meantime.
        co_await Seconds(kStripBackAfter);
        PlayRandomPeelingSound();
        // The parent comes back first, because the saved angles are relative to it.
        follower.SetParent(parent);
        peelSpriteRend->maskInteraction = mask;
        peelSpriteRend->sortingLayer = SortingLayer::Default;
        follower.SetLocalEulerAngles(followerAngles);
        peelFollower->bezier = next.curveToFollow;
        peelFollower->position = 0;
        // Switched on only after the new curve and position are set, so the follower doesn't go
        // back to the finished curve.
        peelFollower->SetEnabled(true);
        m_currentState = SimmerlyPeelState::wait_for_peel_cut;
        if (m_tutoPeel) m_tutoPeel->StartTutorial();
        co_await Seconds(kStripShownAfter);
        // The fade left the strip transparent, so its colour has to be restored for the next cut.
        peelSpriteRend->SetColor(Color(1, 1, 1, 1));
        co_return;
    }
    // This wait and the one after completion add up to the one second of the fall, so the last
    // strip is hidden only once it is down.
    co_await Seconds(kCompleteAfterLast);
    CompleteStepAsync(timeBeforeFinish);
    co_await Seconds(kHideFollowerAfter);
    follower.SetActive(false);
}

// Replaces the ending of the base step for calls made here, and keeps the same call for the
// caller; the work is done in FinishStep.
void SimmerlyStepPeelBehaviour::CompleteStepAsync(float timeBeforeNextStep) {
    StartTask(FinishStep(timeBeforeNextStep));
}

Task<> SimmerlyStepPeelBehaviour::FinishStep(float timeBeforeNextStep) {
    // Each strip has played the ending sound already.
    Log::Info("Complete step: {}", Name());
    isFinished = true;
    if (fxEndingParticles) fxEndingParticles->Play();
    SetModeVoid();
    // Moves to the completed state and stops listening before the final wait, so touches in that
    // time change nothing.
    OnStepGameplayCompleted();
    if (activatorController) activatorController->PlayDisappearAnimations();
    co_await ReportCompletedAfter(timeBeforeNextStep);
}

void SimmerlyStepPeelBehaviour::OnStepGameplayCompleted() {
    m_currentState = SimmerlyPeelState::completed;
    Listen(false);
}

void SimmerlyStepPeelBehaviour::OnRemoved() {
    if (removeIngredientAtEnd) ingredientToPeel->SetActive(false);
}

// A touch starts something only in one of the two waiting states and only close to the peeler. It
// moves the state to the touched one of the same phase.
void SimmerlyStepPeelBehaviour::OnTouchBegan(Vec3 worldPos) {
    const bool nearPeeler = Distance2D(worldPos, peeler->Position()) <= distanceToConsiderTouch;
    if (m_currentState == SimmerlyPeelState::wait_peel_to_ingredient) {
        if (!nearPeeler) return;
        m_currentTouchPos = Flat(worldPos);
        if (m_tutoFirstMove) m_tutoFirstMove->StopTutorial();
        StopPulse();
        m_currentState = SimmerlyPeelState::peel_moving_to_ingredient;
        fxPeelStartMoveDragSound.Play();
        if (fxPeelStartDragParticles) fxPeelStartDragParticles->Play();
    } else if (m_currentState == SimmerlyPeelState::wait_for_peel_cut) {
        if (m_tutoPeel) m_tutoPeel->StopTutorial();
        if (!nearPeeler) return;
        m_currentTouchPos = Flat(worldPos);
        m_currentState = SimmerlyPeelState::peel_cutting;
        m_peelingSoundsPlaying = true;
        // Zero makes UpdatePeelingSounds play at once in the next update instead of after a gap.
        m_countPeelSounds = 0;
    }
}

void SimmerlyStepPeelBehaviour::OnTouchUpdated(Vec3 worldPos) {
    // Outside the two touched states the aim is left alone, which also protects the offset set in
    // TakePeelerToIngredient.
    if (m_currentState == SimmerlyPeelState::peel_moving_to_ingredient ||
        m_currentState == SimmerlyPeelState::peel_cutting) {
        m_currentTouchPos = Flat(worldPos);
    }
}

void SimmerlyStepPeelBehaviour::OnTouchEnded(Vec3, float, float) {
    if (m_currentState == SimmerlyPeelState::peel_moving_to_ingredient) {
        // The peeler still glides to where the finger left it, and may reach the ingredient yet.
        if (m_tutoFirstMove) {
            m_tutoFirstMove->SetFromAndToPositions(peeler->Position(), ingredientToPeel->Position());
            m_tutoFirstMove->StartTutorial();
        }
        m_currentState = SimmerlyPeelState::wait_peel_to_ingredient;
    } else if (m_currentState == SimmerlyPeelState::peel_cutting) {
        // The aim is not reset, so the cut eases off at the speed the last finger position gave.
        if (m_tutoPeel) m_tutoPeel->StartTutorial();
        m_peelingSoundsPlaying = false;
        m_currentState = SimmerlyPeelState::wait_for_peel_cut;
    }
}

// Counts down to the next sound and then draws a new gap of 0.3 to 0.6 seconds. Ending or pausing
// a cut clears the flag, which stops the count.
void SimmerlyStepPeelBehaviour::UpdatePeelingSounds() {
    if (!m_peelingSoundsPlaying) return;
    m_countPeelSounds -= Time::Delta();
    if (m_countPeelSounds > 0) return;
    m_countPeelSounds = Random::Range(kPeelSoundGap);
    PlayRandomPeelingSound();
}

void SimmerlyStepPeelBehaviour::PlayRandomPeelingSound() {
    if (!fxPeelingSounds.empty()) fxPeelingSounds[Random::Index(fxPeelingSounds.size())].Play();
}

void SimmerlyStepPeelBehaviour::StartPulse() {
    // A pulse that is already running is kept, so two endless tweens never work on the same scale.
    if (m_peelerFeedbackTweener.IsPlaying()) return;
    m_peelerFeedbackTweener = Tweens::Scale(peeler, m_peelerStartScale * kPulseScale, kPulseSeconds)
                                  .Easing(Ease::InOutCirc)
                                  .Loops(kForever, Loop::Yoyo);
}

void SimmerlyStepPeelBehaviour::StopPulse() {
    m_peelerFeedbackTweener.Kill();
    m_peelerFeedbackTweener = Tween();
    // The pulse can be stopped at any size between 1 and 1.1 times the start, so a last tween
    // brings the peeler back to its stored scale.
    Tweens::Scale(peeler, m_peelerStartScale, kPulseEndSeconds).Delay(kPulseEndDelay).Easing(Ease::InOutCirc);
}
