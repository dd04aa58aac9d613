/*
 * Waits a random time, then rocks or pulses one object picked from a list, unless that object is
 * already tweening or reports that it is in use. RandomPause is the clock, and Wiggle notes the
 * object and its values before it starts the tween, so that CancelTweens can put them back. All
 * wiggles share one tween id while each instance remembers only its own last object, which is why
 * StopAll has to visit every instance.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/ping_pong_rotation_in_random_time.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace DM {
namespace {

constexpr char kTweenId[] = "949823";

}  // namespace

void RandomPause::Restart(Vec2 range) { m_secondsLeft = Random::Range(range.x, range.y); }

// Needs a Restart first, since a fresh pause holds 0 and would go off on the first frame. The
// overshoot is dropped: with 0.010 seconds left, a frame of 0.016 gives -0.006, so this returns
// true and a whole new pause is drawn.
bool RandomPause::Tick(Vec2 range) {
    m_secondsLeft -= Time::Delta();
    if (m_secondsLeft >= 0) return false;
    Restart(range);
    return true;
}

void PingPongRotationInRandomTime::Describe(Type<PingPongRotationInRandomTime>& type) {
    using Self = PingPongRotationInRandomTime;
    type.Field("animate", &Self::animate);
    type.Field("animationType", &Self::animationType);
    type.Field("gameObjectsToChoose", &Self::gameObjectsToChoose);
    type.Field("randomTimerMoveRange", &Self::randomTimerMoveRange);
    type.Field("rotationDestination", &Self::rotationDestination);
    type.Field("rotationTime", &Self::rotationTime);
    type.Field("numOfRotations", &Self::numOfRotations);
    type.Operation("CancelTweens", &Self::CancelTweens);
}
ENGINE_REGISTER(PingPongRotationInRandomTime);

void PingPongRotationInRandomTime::StopAll() {
    for (const auto& wiggler : FindComponents<PingPongRotationInRandomTime>()) {
        // The first call already kills every wiggle, but each instance must still restore its own
        // object. Clearing `animate` then keeps Update from starting another.
        wiggler->CancelTweens();
        wiggler->animate = false;
    }
}

void PingPongRotationInRandomTime::Start() {
    if (gameObjectsToChoose.empty()) gameObjectsToChoose = {Owner()};
    m_pause.Restart(randomTimerMoveRange);
}

void PingPongRotationInRandomTime::Update() {
    if (!animate || !m_pause.Tick(randomTimerMoveRange)) return;
    const Ref<SceneObject> object = Random::Pick(gameObjectsToChoose);
    // The pause has begun again by now, so a skipped turn costs a full pause. An object in
    // mid-tween is passed over because Wiggle would store a passing value as its resting one.
    if (!object || Tweens::IsTweening(object)) return;
    const auto guard = object->GetComponent<IWiggleGuard>();
    // An object without a guard may be wiggled at any time.
    if (!guard || !guard->IsInUse()) Wiggle(*object);
}

void PingPongRotationInRandomTime::Wiggle(SceneObject& object) {
    m_currentTweener = object.GetTransform();
    const bool pulses = animationType == AnimationType::scale;
    m_startValues = pulses ? m_currentTweener->LocalScale() : m_currentTweener->LocalEulerAngles();
    // A pulse multiplies the starting scale, so 1.1 takes 2 to 2.2, while a rocking turns by
    // degrees about z. The field therefore needs a value that suits animationType.
    const Tween wiggle = pulses ? Tweens::Scale(object, m_startValues * rotationDestination, rotationTime)
                                : Tweens::RotateByWorld(object, {0, 0, rotationDestination}, rotationTime);
    // Each leg runs back over the one before, so an even count ends where it began: 2 legs of 0.2
    // seconds go out and back in 0.4. An odd count ends at the far side.
    wiggle.Loops(numOfRotations, Loop::Yoyo).WithId(kTweenId);
}

void PingPongRotationInRandomTime::CancelTweens() {
    // Killed before the values are restored, or a running tween would overwrite them.
    Tweens::Kill(kTweenId);
    // Emptying the member makes a second call restore nothing.
    const Ref<Transform> last = std::exchange(m_currentTweener, {});
    if (!last) return;
    // m_startValues holds either a scale or angles, so animationType must still be what it was
    // when Wiggle ran.
    if (animationType == AnimationType::scale) {
        last->SetLocalScale(m_startValues);
    } else {
        last->SetLocalEulerAngles(m_startValues);
    }
}

}  // namespace DM
