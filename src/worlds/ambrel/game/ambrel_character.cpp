/*
 * Drives a character along a list of spline interpolators, one per stroke, and moves its eyes and
 * mouth on random timers. AnimateCharacter starts the first stroke; the callback at a stroke's end
 * leads to OnInterpolationFinished, which starts the next one or raises the finished event. Both
 * go by m_currentIndex, which has to stay in step with m_currentInterpolator.
 */
#include "worlds/ambrel/game/ambrel_character.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "worlds/ambrel/splines/spline_interpolator.h"

using namespace Engine;

namespace {

constexpr float kWheelStep = 5;     // degrees a turn of the loop
constexpr float kWheelSpeed = 150;  // degrees a second
constexpr float kBlinkScale = 0.05f, kBlinkSeconds = 0.1f;
constexpr float kMouthScale = 0.03f, kMouthSeconds = 0.1f;
constexpr float kGrowSeconds = 0.5f, kGrowDelay = 0.05f, kShrinkSeconds = 0.5f;
// A short stroke is driven three times as fast.
constexpr float kShortShare = 0.32f, kShortLength = 3.1f, kShortSpeedUp = 3;

float Between(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void AmbrelCharacter::Describe(Type<AmbrelCharacter>& type) {
    using Self = AmbrelCharacter;
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("animationName", &Self::animationName);
    type.Field("wheels", &Self::wheels);
    type.Field("eyes", &Self::eyes);
    type.Field("mouth", &Self::mouth);
    type.Field("particles", &Self::particles);
    type.Field("eyesMinMaxTime", &Self::eyesMinMaxTime);
    type.Field("mouthMinMaxTime", &Self::mouthMinMaxTime);
    type.Field("animating", &Self::animating);
    type.Field("m_currentIndex", &Self::m_currentIndex);
    // The name can be checked only against a skeleton assigned in the field; one that Start looks
    // up among the children is not known here.
    type.Check([](const Self& self, Checker& checker) {
        if (self.skeletonAnimation && !self.animationName.empty())
            self.skeletonAnimation->CheckAnimation(checker, self.animationName);
    });
}
ENGINE_REGISTER(AmbrelCharacter);

void AmbrelCharacter::Start() {
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<SkeletonAnimation>(Inactive::Include);
    // The scale has to be read before it is set to zero, because AnimateCharacter grows the object
    // back to it.
    m_startScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(0);
    for (const Ref<Transform>& wheel : wheels) {
        // Each incremental loop adds 5 degrees in 5 / 150 of a second, about 0.033, so the wheel
        // turns on without jumping back.
        Tweens::RotateBy(wheel, {0, 0, -kWheelStep}, kWheelStep / kWheelSpeed)
            .Easing(Ease::Linear)
            .Loops(kForever, Loop::Incremental);
    }
    m_eyesTarget = Between(eyesMinMaxTime);
    m_mouthTarget = Between(mouthMinMaxTime);
    if (particles) particles->Stop();
}

// The timers do not depend on `animating`, so the eyes and the mouth also move outside a run.
void AmbrelCharacter::Update() {
    m_eyesTimer += Time::Delta();
    m_mouthTimer += Time::Delta();
    if (m_eyesTimer >= m_eyesTarget) Blink();
    if (m_mouthTimer >= m_mouthTarget) Chatter();
}

void AmbrelCharacter::Blink() {
    m_eyesTarget = Between(eyesMinMaxTime);
    m_eyesTimer = 0;
    for (const Ref<Transform>& eye : eyes) {
        Tweens::ScaleY(eye, kBlinkScale, kBlinkSeconds).Easing(Ease::Linear).PingPong(1);
    }
}

void AmbrelCharacter::Chatter() {
    m_mouthTarget = Between(mouthMinMaxTime);
    m_mouthTimer = 0;
    if (mouth) Tweens::ScaleY(mouth, kMouthScale, kMouthSeconds).Easing(Ease::Linear).PingPong(1);
}

void AmbrelCharacter::AnimateCharacter() {
    animating = true;
    if (skeletonAnimation && !animationName.empty()) skeletonAnimation->SetAnimation(0, animationName, true);
    m_currentIndex = 0;
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(0);
    Tweens::Scale(this, m_startScale, kGrowSeconds).Easing(Ease::InOutSine).Delay(kGrowDelay);
    // With no strokes the run ends at once, so listeners waiting for the finished event still hear
    // of it.
    if (interpolators.empty()) return OnInterpolationFinished();
    m_currentInterpolator = interpolators.front();
    if (!StartInterpolation(m_currentInterpolator, 0)) OnInterpolationFinished();
    if (particles) particles->Play();
}

// Returns false when the stroke is missing or its interpolator does not start, which tells the
// caller to go on to the next one.
bool AmbrelCharacter::StartInterpolation(Ref<SplineInterpolator> interpolator, int currentIndex) {
    if (!interpolator) return false;
    // Both limits must hold for the faster drive. At speed 1, a stroke with share 0.2 and length 2
    // is driven at 3, but one with share 0.2 and length 4 stays at 1. An index without an assigned
    // size counts as not short.
    const bool shortShare = m_currentIndex < static_cast<int>(m_interpolatorsRelativeSize.size()) &&
                            m_interpolatorsRelativeSize[m_currentIndex] <= kShortShare;
    const bool shortLength = currentIndex < static_cast<int>(m_interpolatorsSize.size()) &&
                             m_interpolatorsSize[currentIndex] <= kShortLength;
    const float speed = shortShare && shortLength ? m_speed * kShortSpeedUp : m_speed;
    return interpolator->StartInterpolation(GetTransform(), speed, true,
                                            {this, &AmbrelCharacter::OnInterpolationFinished}, eWrapMode::ONCE,
                                            {this, &AmbrelCharacter::OnAlmostEndedCallback});
}

// Steps past strokes that do not start. With three strokes of which the second is empty, the index
// goes from 0 to 1, fails there, and goes on to 2; the next call reaches 3 and ends the run.
void AmbrelCharacter::OnInterpolationFinished() {
    for (;;) {
        if (m_currentInterpolator) m_currentInterpolator->EndInterpolation();
        ++m_currentIndex;
        if (m_currentIndex >= static_cast<int>(interpolators.size())) {
            // Cleared before the event, so that a listener already sees Animating() as false.
            animating = false;
            m_onFinishedCallback.Invoke();
            return;
        }
        m_currentInterpolator = interpolators[m_currentIndex];
        if (StartInterpolation(m_currentInterpolator, m_currentIndex)) return;
    }
}

void AmbrelCharacter::OnAlmostEndedCallback() {
    // Only the last stroke shrinks the character: with three strokes, index 2. On the earlier ones
    // it has to stay visible for the next.
    if (m_currentIndex != static_cast<int>(interpolators.size()) - 1) return;
    Tweens::Kill(GetTransform());
    Tweens::Scale(this, 0.f, kShrinkSeconds).Easing(Ease::InOutSine);
}
