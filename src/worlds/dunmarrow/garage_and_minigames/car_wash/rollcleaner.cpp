/*
 * Drives a roller that a finger slides over a car from right to left, switching off the dirt it
 * has passed. LateStart must supply the car's collider and the dirt before there is anything to
 * clean. FixedUpdate requests a touch through VBTouchInfo, and the touch callbacks then grip,
 * follow and let go. The flags isInteractable, allowInteraction and canUseTool each hold back a
 * different part of this. Spin, hint and the final slide are tweens; the sounds are loops that
 * start silent and are faded in and out.
 */
#include "worlds/dunmarrow/garage_and_minigames/car_wash/rollcleaner.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "framework/input/screen_info.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/utilities/component_utility.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_bubble_spawned.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/zevivoduv_scene_controller.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"

using namespace Engine;

namespace DM {
namespace {

constexpr int kLeastBubbles = 201;
constexpr float kRevealingStep = 0.1f;  // units in one physics step
constexpr float kFarFinger = 1;
constexpr float kCatchUpSlack = 0.75f;
constexpr float kFinishAlonePercent = 33;
constexpr float kFinishOvershoot = 1;
constexpr float kFinishSeconds = 0.5f;

constexpr float kSpinUpSeconds = 1;
constexpr float kSpinDownSeconds = 0.5f;
constexpr float kSwayShare = 0.3f;  // of the arrow's swing
constexpr float kArrowInSeconds = 0.5f;
constexpr float kArrowOutSeconds = 1;

constexpr float kIdlePitch = 0.9f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kFizzSeconds = 1;  // between two looks at the soap
constexpr int kAudibleParticles = 11;
constexpr float kScrubFromVolume = 0.5f;
constexpr float kScrubUntilVolume = 0.2f;

/// Swings it sideways for ever, from where it was the first time.
void Swing(Transform& transform, std::optional<Vec3>& start, float distance, float seconds) {
    // A later call may find the object in mid-swing, so the first position is kept and restored;
    // otherwise the swing would creep sideways. From a start of 2 with a distance of 3 it runs
    // between 2 and 5.
    if (!start) start = transform.Position();
    transform.SetPosition(*start);
    QY::Tween::Launch(Tweens::MoveX(transform, start->x + distance, seconds).Easing(Ease::InOutSine).PingPong());
}

}  // namespace

void Rollcleaner::Describe(Type<Rollcleaner>& type) {
    type.Field("isInteractable", &Rollcleaner::isInteractable);
    type.Field("moveSpeed", &Rollcleaner::moveSpeed);
    type.Field("distanceToEraseDirt", &Rollcleaner::distanceToEraseDirt);
    type.Field("rollerAnimation", &Rollcleaner::rollerAnimation);
    type.Field("rollCollider", &Rollcleaner::rollCollider);
    type.Field("particles", &Rollcleaner::particles);
    type.Field("startingArrow", &Rollcleaner::startingArrow).Required();
    type.Field("arrowMoveValue", &Rollcleaner::arrowMoveValue);
    type.Field("arrowTime", &Rollcleaner::arrowTime);
    type.Field("carLayers", &Rollcleaner::carLayers);
    type.Field("bubblesPooler", &Rollcleaner::bubblesPooler);
    type.Field("bubbleSpawnTemplate", &Rollcleaner::bubbleSpawnTemplate).Required();
    type.Field("stepXToSpawnBubblesRange", &Rollcleaner::stepXToSpawnBubblesRange);
    type.Field("stepYToSpawnBubblesRange", &Rollcleaner::stepYToSpawnBubblesRange);
    type.Field("boundStartX", &Rollcleaner::boundStartX);
    type.Field("boundEndX", &Rollcleaner::boundEndX);
    type.Field("boundStartY", &Rollcleaner::boundStartY);
    type.Field("boundEndY", &Rollcleaner::boundEndY);
    type.Field("visibleBubbles", &Rollcleaner::visibleBubbles);
}
ENGINE_REGISTER(Rollcleaner);

void Rollcleaner::Wake() {
    using QY::Functions::ComponentUtility::GetComponentInAll;
    // Only references the scene has left empty are looked up.
    if (!rollCollider) rollCollider = GetComponentInAll<BoxCollider>(*this);
    if (!particles) particles = GetComponentInAll<ParticleSystem>(*this);
    if (!rollerAnimation) rollerAnimation = GetComponentInChildren<SkeletonAnimation>();
}

void Rollcleaner::Start() {
    particles->Stop();
    rollerClip = Wash().rollerActiveSound.PlayAsLoopSound(0, kIdlePitch, kGlideSeconds);
    rollerOnCarClip = Wash().rollerOnCarSound.PlayAsLoopSound(0, kIdlePitch, kGlideSeconds);
    bubblesClip = Wash().bubblesOnScreenSound.PlayAsLoopSound(0, 1, kGlideSeconds);
    m_initialX = m_lastX = X();
    m_initialRollerAnimationTimeScale = rollerAnimation->timeScale;
}

void Rollcleaner::OnDestroy() { rollerClip->Stop(); }

void Rollcleaner::LateStart(Collider& washShape, Ref<Transform> dirtParent) {
    carCollider = washShape;
    // Wiped dirt is inactive, so inactive sprites must be included for DisplayDirt(true) to bring
    // them back.
    dirtChildrenSprites = dirtParent->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    DisplayDirt(true);
    isFirstTouch = true;
    if (const auto placer = GetComponent<PlaceObjectInScreenSpaceDM>()) placer->SetEnabled(false);
    // Bubbles are made only if both lists are empty, so a later call reuses those it has.
    if (invisibleBubbles.empty() && visibleBubbles.empty()) GenerateBubbles(kLeastBubbles);
}

// Resets flags, the sound timer and the bubbles in invisibleBubbles, but leaves the roller's
// position, the dirt and running tweens alone. The first-touch flag is set anew by LateStart.
void Rollcleaner::ResetToInitialState() {
    isInteractable = false;
    touchIsFar = false;
    allowInteraction = lastAllowInteraction = true;
    startedNotAllowingInteraction = false;
    timerSound = 0;
    m_isBubblesPositionSet = false;
    m_lastX = m_initialX;
    for (const Ref<ShowerBubbleSpawned>& bubble : invisibleBubbles) bubble->ResetToInitialState();
}

void Rollcleaner::DisplayDirt(bool display) {
    for (const Ref<SpriteRenderer>& dirt : dirtChildrenSprites) {
        // Showing affects every sprite, hiding only those right of a line behind the roller: at x
        // 4 with a distance of 1, dirt beyond x 3 goes and the rest keeps its state.
        if (display || dirt->GetTransform().Position().x > X() - distanceToEraseDirt) dirt->SetActive(display);
    }
}

bool Rollcleaner::IsStillDirtPresent() const {
    return std::ranges::any_of(dirtChildrenSprites, [](const auto& dirt) { return dirt->ActiveInHierarchy(); });
}

void Rollcleaner::FixedUpdate() {
    // The distance is that of a single physics step and does not add up: a step of 0.12 reveals
    // bubbles, while two of 0.06 do not.
    if (std::abs(X() - m_lastX) > kRevealingStep) RevealBubbles();
    m_lastX = X();
    TuneSounds();

    if (!allowInteraction) return;
    if (!canUseTool) {
        isUsingTool = false;
        particles->Stop();
    } else if (!isUsingTool && Wash().lavomatic == ZevivoduvSceneController::LavomaticState::dirtyCar) {
        // The request is repeated on each physics step while the car is dirty, and stops once
        // isUsingTool is set.
        Interfaces::VBTouchInfo::AssignTouchAccordingToDistance(*this, kWholeScreen);
    }
}

void Rollcleaner::TuneSounds() {
    timerSound += Time::Delta();
    if (timerSound > kFizzSeconds) {
        // Looking once a second, with a fade just as long, keeps the fizz from flickering with the
        // particle count. Ten particles fade it out, eleven fade it in.
        bubblesClip->SetTargetValues(particles->ParticleCount() < kAudibleParticles ? 0 : 1, 1, kFizzSeconds);
        timerSound = 0;
    }

    const bool overCar = X() > m_carBox.Left() && X() < m_carBox.Right();
    // Two thresholds keep the sound steady: scrubbing starts above a roller volume of 0.5 but,
    // once on, lasts until the volume is down to 0.2. At 0.4 it therefore stays as it was.
    const bool scrubs = overCar && rollerClip->GetVolume() > (onCarSoundPlaying ? kScrubUntilVolume : kScrubFromVolume);
    // New targets are set only on a change, so a fade is not restarted on every physics step.
    if (std::exchange(onCarSoundPlaying, scrubs) == scrubs) return;
    rollerOnCarClip->SetTargetValues(scrubs ? 1 : 0, scrubs ? 1 : kIdlePitch, kGlideSeconds);
}

void Rollcleaner::OnTouchBegan() {
    if (!ZevivoduvSceneController::IsOpen()) return;
    const Vec2 finger = ReadFinger();
    if (!allowInteraction) particles->Stop();
    if (!isInteractable) return;

    if (isFirstTouch) EndHint();
    Grip(finger);
    rollerAnimation->SetAnimationName("roller_spin");
    isUsingTool = true;
    if (allowInteraction) {
        rollerClip->SetTargetVolume(1);
        SpinUp();
    } else {
        // The touch is accepted but may not move the roller yet; OnTouchFixedUpdate takes the grip
        // again once it may.
        startedNotAllowingInteraction = true;
        SpinDown();
    }
}

void Rollcleaner::OnTouchFixedUpdate() {
    if (!ZevivoduvSceneController::IsOpen()) return;
    const Vec2 finger = ReadFinger();
    // Runs once when permission is withdrawn, since lastAllowInteraction falls here and rises
    // again after a step that has followed the finger.
    if (!allowInteraction && lastAllowInteraction) {
        particles->Stop();
        SpinDown();
        lastAllowInteraction = false;
    }
    if (!isInteractable) return;

    if (isFirstTouch) {
        QY::Trace("Touch", "is first touch in update");
        // A first touch that began while the roller was not interactable got no further than that
        // check, so the hint is still showing. The start is made up for here, and EndHint clears
        // the flag so that it happens once.
        OnTouchBegan();
    }
    if (startedNotAllowingInteraction && !lastAllowInteraction && allowInteraction) {
        // The finger may have moved while the roller was held back, and the old offset would make
        // the roller jump.
        Grip(finger);
        SpinUp();
        startedNotAllowingInteraction = false;
    }
    if (!canUseTool) {
        Interfaces::VBTouchInfo::ForceTouchEnd(*this);
        return;
    }
    DisplayDirt(false);
    if (!allowInteraction) return;
    Follow(finger);
    lastAllowInteraction = true;
}

void Rollcleaner::Grip(Vec2 finger) {
    // With the roller at 2, a finger at 2.5 is near and one at 3.5 is far, as the limit is 1 unit.
    touchXDistanceFromCenter = finger.x - X();
    touchIsFar = std::abs(touchXDistanceFromCenter) > kFarFinger;
}

void Rollcleaner::Follow(Vec2 finger) {
    Transform& roller = GetTransform();
    // A near finger moves the roller one to one at a fixed offset. A far one is approached by
    // moveSpeed a step: with the roller at 2, the finger at 5 and a speed of 0.5, it steps to 4,
    // where Grip finds the finger near and keeps the remaining offset of 1.
    if (!touchIsFar) return roller.SetPositionX(finger.x - touchXDistanceFromCenter);
    if (std::abs(finger.x - X()) >= kCatchUpSlack) {
        roller.Move(StepTowards(roller.Position(), {finger.x, roller.Position().y}, moveSpeed));
    }
    Grip(finger);
}

void Rollcleaner::OnTouchEnded() {
    if (!ZevivoduvSceneController::IsOpen()) return;
    rollerClip->SetTargetVolume(0);
    DisplayDirt(false);
    const float percent = QY::Functions::ScreenInfo::GetXScreenPositionInPorcentage(GetTransform());
    // Released at 33 percent or more, the roller spins down where it is. Below that it slides on
    // to one unit past the limit, and isUsingTool stays set until it arrives, so FixedUpdate
    // requests no new touch meanwhile.
    if (!canUseTool || percent >= kFinishAlonePercent) return SetRollerAnimation(false);

    const float pastTheEnd = Wash().rollCleanerLimit->Position().x - kFinishOvershoot;
    QY::Tween::Launch(Tweens::MoveX(this, pastTheEnd, kFinishSeconds).Easing(Ease::InOutSine),
                      {this, [this] { SetRollerAnimation(false); }});
}

// Starting takes effect at once at the animation's original speed, while stopping is eased.
void Rollcleaner::SetRollerAnimation(bool animated) {
    isUsingTool = animated;
    if (!animated) return SpinDown();
    rollerAnimation->timeScale = m_initialRollerAnimationTimeScale;
}

void Rollcleaner::SpinUp() {
    TweenSpin(1, kSpinUpSeconds);
    particles->Play();
}

// The particles are left running; callers that want them gone stop them separately.
void Rollcleaner::SpinDown() { TweenSpin(0, kSpinDownSeconds); }

void Rollcleaner::TweenSpin(float timeScale, float seconds) {
    // Starting from the current time scale lets a spin-down interrupt a spin-up without a jump.
    QY::Tween::LaunchValue(this, rollerAnimation->timeScale, timeScale, seconds)
        .Easing(Ease::InOutSine)
        .OnValue(this, [this](float value) { rollerAnimation->timeScale = value; });
}

void Rollcleaner::Animate() {
    SetRollerAnimation(true);
    // The collider sways by 30 percent of the arrow's swing, 0.6 for an arrow that moves 2, and
    // takes the same time, so both keep step.
    Swing(rollCollider->GetTransform(), rollColliderStart, arrowMoveValue * kSwayShare, arrowTime);
    AnimateArrow();
}

void Rollcleaner::AnimateArrow() {
    QY::Tween::LaunchAlpha(startingArrow, 1, kArrowInSeconds);
    Swing(*startingArrow, m_initialArrowPos, arrowMoveValue, arrowTime);
}

void Rollcleaner::EndHint() {
    isFirstTouch = false;
    // The sway ends at once because the finger now places the roller. The arrow swings on until
    // its fade is over, so it does not freeze while still visible.
    QY::Tween::CancelTween(rollCollider, TweenKind::MoveX);
    QY::Tween::LaunchAlpha(startingArrow, 0, kArrowOutSeconds,
                           {this, [this] { QY::Tween::CancelTween(startingArrow, TweenKind::MoveX); }});
}

}  // namespace DM
