/*
 * Holds small, independent behaviours that scale, move or speed up their objects, or match
 * collider and rectangle sizes. The two scaling ones work alike: a flag switches them on, and
 * Update turns the time since a stored start into a progress from 0 to 1 that drives the scale.
 * The others do their work in a single call or when something changes, and none of them uses
 * another.
 */
#include "worlds/peekwood/small_behaviours.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace PEEKWOOD {

void BouncePKW::Describe(Type<BouncePKW>& type) {
    type.Field("tweenIt", &BouncePKW::tweenIt);
    type.Field("animationDuration", &BouncePKW::animationDuration);
    type.Field("nextAnimationInterval", &BouncePKW::nextAnimationInterval);
    type.Field("curveX", &BouncePKW::curveX);
    type.Field("curveY", &BouncePKW::curveY);
    type.Operation("EnableAnimation", static_cast<void (BouncePKW::*)()>(&BouncePKW::EnableAnimation));
    type.Operation("Wait", &BouncePKW::Wait);
}
ENGINE_REGISTER(BouncePKW);

void BouncePKW::Wake() {
    m_startTime = Time::Now();
    m_startScale = GetTransform().LocalScale();
}

// A call during a running bounce is ignored, and its callback is dropped with it.
void BouncePKW::EnableAnimation(std::function<void()> onComplete) {
    if (tweenIt) return;
    tweenIt = true;
    m_startTime = Time::Now();
    m_onComplete = std::move(onComplete);
}

// Gives the share of the duration that has passed: 0.5 seconds of 2 give 0.25, and 2.1 seconds
// give 1. The end value is exactly 1, which Update tests for, and a duration of 0 gives 1 at once
// instead of dividing by zero.
float BouncePKW::GetDeltaTime() const {
    const float elapsed = Time::Now() - m_startTime;
    return elapsed < animationDuration ? elapsed / animationDuration : 1;
}

void BouncePKW::Update() {
    if (!tweenIt) return;
    m_deltaTime = GetDeltaTime();
    Transform& transform = GetTransform();
    // The curves are factors on the scale read in Wake, not on the current one, so errors don't
    // build up: a curve value of 1.2 on a start scale of 0.5 gives 0.6. The z scale is left as it
    // is.
    m_evaluatedScale = {curveX.Evaluate(m_deltaTime) * m_startScale.x, curveY.Evaluate(m_deltaTime) * m_startScale.y,
                        transform.LocalScale().z};
    transform.SetLocalScale(m_evaluatedScale);
    if (m_deltaTime == 1) {
        tweenIt = false;
        // The flag and the stored callback are both cleared before the call, so the callback may
        // itself start the next bounce with a new callback.
        if (auto done = std::exchange(m_onComplete, nullptr)) done();
    }
}

void BouncePKW::Wait() {
    // The object comes in as a parameter, not a capture: the coroutine keeps its parameters, while
    // the captures would die with this temporary lambda at the first wait.
    StartRoutine([](BouncePKW& self) -> Routine {
        co_await Seconds(self.nextAnimationInterval);
        self.tweenIt = false;
    }(*this));
}

void TweenScalePKW::Describe(Type<TweenScalePKW>& type) {
    type.Field("TweenIt", &TweenScalePKW::TweenIt);
    type.Field("time", &TweenScalePKW::time);
    type.Field("curveX", &TweenScalePKW::curveX);
    type.Field("curveY", &TweenScalePKW::curveY);
    type.Field("multiply", &TweenScalePKW::multiply);
}
ENGINE_REGISTER(TweenScalePKW);

void TweenScalePKW::Wake() {
    startTime = Time::Now();
    startx = endx = GetTransform().LocalScale().x;
    starty = endy = GetTransform().LocalScale().y;
}

// Capped at 1, so that Bounce can detect the end of a pass by comparing with exactly 1.
float TweenScalePKW::DeltaTime() const { return std::min((Time::Now() - startTime) / time, 1.f); }

void TweenScalePKW::Update() {
    if (!TweenIt) return;
    const float t = DeltaTime();
    GetTransform().SetLocalScale({Curvex(t) * multiply, Curvey(t) * multiply, GetTransform().LocalScale().z});
    Bounce();
}

// At the end of a pass, swaps the two ends and restarts the clock. The routine then waits another
// `time` seconds, about one more pass, before it clears TweenIt.
void TweenScalePKW::Bounce() {
    if (DeltaTime() != 1) return;
    std::swap(startx, endx);
    std::swap(starty, endy);
    startTime = Time::Now();
    StartRoutine("duration", Duration());
}

Routine TweenScalePKW::Duration() {
    co_await Seconds(time);
    TweenIt = false;
}

void TrashPKW::Describe(Type<TrashPKW>&) {}
ENGINE_REGISTER(TrashPKW);

void TrashPKW::Wake() {
    CallAfter(1, [this] {
        // Children count from 0, so index 2 is the third.
        if (const Ref<Transform> third = GetTransform().Child(2)) third->Owner().SetActive(true);
    });
}

void PatrolPKW::Describe(Type<PatrolPKW>& type) {
    type.Field("timeScale", &PatrolPKW::timeScale);
    type.Field("timeScaleDuration", &PatrolPKW::timeScaleDuration);
}
ENGINE_REGISTER(PatrolPKW);

// Ramps the time scale of a tween that is already running, so it changes pace without starting
// over. With timeScale 2 and timeScaleDuration 3, a tween at 1 runs at double pace after 3
// seconds. The lambdas hold the tween by value because the ramp outlives this call.
void PatrolPKW::IncreaseSpeed(Tween tween, std::function<void()> onComplete) {
    Tweens::To(
        this, [tween] { return tween.TimeScale(); }, [tween](float scale) { tween.SetTimeScale(scale); }, timeScale,
        timeScaleDuration)
        .OnComplete(this, [done = std::move(onComplete)] {
            // Calling an empty std::function throws, so the callback may be left out only thanks
            // to this test.
            if (done) done();
        });
}

void FishBehaviourPKW::Describe(Type<FishBehaviourPKW>& type) {
    type.Field("inverseJump", &FishBehaviourPKW::inverseJump);
    type.Field("isInclined", &FishBehaviourPKW::isInclined);
    type.Field("zRotation", &FishBehaviourPKW::zRotation);
    type.Field("zRotationForInverseJump", &FishBehaviourPKW::zRotationForInverseJump);
    type.Field("rotationDuration", &FishBehaviourPKW::rotationDuration);
    type.Field("jumpDistance", &FishBehaviourPKW::jumpDistance);
    type.Field("jumpPower", &FishBehaviourPKW::jumpPower);
    type.Field("jumpCount", &FishBehaviourPKW::jumpCount);
    type.Field("jumpDuration", &FishBehaviourPKW::jumpDuration);
    type.Operation("Jump", &FishBehaviourPKW::Jump);
}
ENGINE_REGISTER(FishBehaviourPKW);

// The target is relative to the current position, so repeated jumps add up: from x 5 with a
// distance of 3, the fish lands at 2, or at 8 when inverseJump is set. The turn starts together
// with the jump but has its own duration.
void FishBehaviourPKW::Jump() {
    Vec3 target = GetTransform().Position();
    target.x += inverseJump ? jumpDistance : -jumpDistance;
    if (isInclined) target.y -= 1;
    Tweens::Jump(this, target, jumpPower, jumpCount, jumpDuration);
    Tweens::Rotate(this, Vec3(0, 0, inverseJump ? zRotationForInverseJump : zRotation), rotationDuration);
}

void ColliderResizerPKW::Describe(Type<ColliderResizerPKW>& type) {
    type.Field("rectTransform", &ColliderResizerPKW::rectTransform);
    type.Field("collider", &ColliderResizerPKW::collider);
    type.Operation("Resize", &ColliderResizerPKW::Resize);
}
ENGINE_REGISTER(ColliderResizerPKW);

void ColliderResizerPKW::Wake() {
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    if (!rectTransform) Log::Error("No rect transform provided, can not resize collider, exiting");
    if (!collider) Log::Error("No collider provided, can not resize collider, exiting");
}

void ColliderResizerPKW::LateUpdate() {
    // Resizes only when the rectangle's own size changes. A change of world scale alone goes
    // unnoticed here and needs a call to Resize.
    if (rectTransform && rectTransform->LocalRect().Size() != m_lastSize) {
        m_lastSize = rectTransform->LocalRect().Size();
        Resize();
    }
}

void ColliderResizerPKW::Resize() {
    const Ref<BoxCollider> box = collider.As<BoxCollider>();
    if (!box || !rectTransform) return;
    box->SetOffset({0, 0});
    // The local size is multiplied by the world scale, so 100 by 50 at a scale of 0.5 gives a box
    // of 50 by 25. A collider that is not a box is left alone by the test above.
    box->SetSize(rectTransform->LocalRect().Size() * Vec2(rectTransform->GetTransform().WorldScale()));
}

void ColliderSizeCorrectorPeekwood::Describe(Type<ColliderSizeCorrectorPeekwood>& type) {
    type.Field("rectTransform", &ColliderSizeCorrectorPeekwood::rectTransform);
    type.Field("collider", &ColliderSizeCorrectorPeekwood::collider).Required();
}
ENGINE_REGISTER(ColliderSizeCorrectorPeekwood);

// Works the other way round from ColliderResizerPKW: the rectangle takes its size from the
// collider, which is then switched off.
void ColliderSizeCorrectorPeekwood::OnEnable() {
    if (!rectTransform || !collider) return;
    rectTransform->SetSizeDelta(collider->Size() * kConstantMultiplier);
    collider->SetEnabled(false);
}

}  // namespace PEEKWOOD
