/*
 * Flies the bird between its perch, the apples and the edge of the screen, and turns or slides its
 * wing, beak, body and eyelids with tweens. MoveToStart, MoveTo and ComeBack share one handle,
 * m_currentTween, so a new flight ends the one before it. The kill actions of flights, wing and
 * beak are plain functions run by hand after Kill, and a movement that finishes empties its own.
 * Landing on the perch starts two idle routines, and the start of a MoveTo stops them. Start has
 * to run before any flight, since it records the perch.
 */
#include "worlds/cognara/bird/bird.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kBubblePopSeconds = 1;
// The spin starts at 0.5 and lasts 0.5, so it ends at 1 second, 0.3 after the hop has landed.
constexpr float kJumpHeight = 1, kJumpSeconds = 0.7f, kSpinAt = 0.5f, kSpinSeconds = 0.5f;
constexpr float kWingRestSeconds = 0.25f;
constexpr float kBeakRestSeconds = 0.3f;
constexpr float kSwaySeconds = 0.5f;

/// The time to turn `from` back to rest at the pace of a swing of `full` degrees in `seconds`.
float TimeToRest(float from, float full, float seconds) {
    // A swing of 0 degrees has no pace to divide by. Otherwise 15 degrees at a pace of 30 in 0.25
    // seconds gives 0.125, and the absolute value keeps the duration positive for negative angles.
    if (full == 0) return 0;
    return std::abs(from * seconds / full);
}

// Calling an empty std::function throws, so this test is what lets callers leave a callback out.
void Run(const Bird::Action& action) {
    if (action) action();
}

}  // namespace

void Bird::Describe(Type<Bird>& type) {
    using Self = Bird;
    type.Field("colorBubble", &Self::colorBubble);
    type.Field("startTransform", &Self::startTransform).Required();
    type.Field("body", &Self::body).Required();
    type.Field("wing", &Self::wing).Required();
    type.Field("peak", &Self::peak).Required();
    type.Field("offScreenTarget", &Self::offScreenTarget).Required();
    type.Field("topWink", &Self::topWink);
    type.Field("bottomWink", &Self::bottomWink);
    type.Field("topWinkTargetPosition", &Self::topWinkTargetPosition);
    type.Field("bottomWinkTargetPosition", &Self::bottomWinkTargetPosition);
    type.Field("moveDuration", &Self::moveDuration);
    type.Field("moveOffScreenDuration", &Self::moveOffScreenDuration);
    type.Field("moveToStartDuration", &Self::moveToStartDuration);
    type.Field("flapWingTargetRotation", &Self::flapWingTargetRotation);
    type.Field("flapWingDuration", &Self::flapWingDuration);
    type.Field("numberOfPeakLoops", &Self::numberOfPeakLoops);
    type.Field("peakOpenTargetRotation", &Self::peakOpenTargetRotation);
    type.Field("peakOpenDuration", &Self::peakOpenDuration);
    type.Field("closeWinkDuration", &Self::closeWinkDuration);
    type.Field("delayBetweenCloseWink", &Self::delayBetweenCloseWink);
    type.Field("closeWinkInterval", &Self::closeWinkInterval);
    type.Field("iddleRotateTarget", &Self::iddleRotateTarget);
    type.Field("iddleInterval", &Self::iddleInterval);
}
ENGINE_REGISTER(Bird);

void Bird::Start() {
    Transform& self = GetTransform();
    // The perch is where the scene places the bird, so it has to be read before the next step
    // moves the bird to startTransform. Only x and y move there; the depth stays.
    m_startPosition = self.Position();
    m_startRotation = self.LocalEulerAngles();
    self.SetPositionXY(Vec2(startTransform->Position()));
    if (colorBubble) colorBubble->SetActive(false);
    Renderer = body->GetComponent<Engine::Renderer>();
    StartTask(FlyInOnceShowing());
}

// Keeps waiting while there is no scenes manager as well as while one is fading out, so the flight
// in isn't spent behind the fade.
Task<> Bird::FlyInOnceShowing() {
    co_await Until([] {
        const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance();
        return scenes && !scenes->IsFadingOut();
    });
    MoveToStart();
}

// startTransform is where the flight in begins. MoveToStart goes the other way: it ends at
// m_startPosition, the perch.
void Bird::ResetToStart() { GetTransform().SetPosition(startTransform->Position()); }

void Bird::MoveToStart(Action onComplete) {
    // Held as the current flight, so that an apple tapped on the way sends the bird there instead.
    m_currentTween.Kill();
    m_currentTween = Tweens::Move(GetTransform(), m_startPosition, moveToStartDuration)
                         .OnStart(this, [this] { MakeWingFlap(true); })
                         .OnComplete(this, [this, onComplete] {
                             StopWingFlap();
                             PlayIddleAnimationOnInterval();
                             if (colorBubble) {
                                 Transform& bubble = colorBubble->GetTransform();
                                 // The size is read before it is set to 0, so the pop grows back
                                 // to it. The bubble is switched on last, already at 0, and so
                                 // doesn't flash at full size.
                                 const Vec3 size = bubble.LocalScale();
                                 bubble.SetLocalScale(0);
                                 Tweens::Scale(bubble, size, kBubblePopSeconds).Easing(Ease::OutBack);
                                 colorBubble->SetActive(true);
                             }
                             Run(onComplete);
                         });
}

// Ends the current flight and tells its owner. The new callback is in place before the old one
// runs, and the old one has left the field by then, so it can't run twice.
void Bird::CutCurrentFlight(Action onKill) {
    m_currentTween.Kill();
    const Action cut = std::exchange(m_onCurrentTweenKill, std::move(onKill));
    Run(cut);
}

void Bird::MoveTo(Vec3 position, Action onComplete, Action onKill) {
    CutCurrentFlight(std::move(onKill));
    // Wing and beak are stopped before their actions run, so the turn back to rest isn't fought by
    // the old sequence. The exchange empties each field first, which keeps an action from running
    // a second time.
    m_wingFlapTween.Kill();
    Run(std::exchange(m_onWingFlapTweenKill, {}));
    m_peakOpenTween.Kill();
    Run(std::exchange(m_onPeakOpenTweenKill, {}));
    Transform& self = GetTransform();
    m_currentTween = Tweens::Move(self, Vec3(position.x, position.y, self.Position().z), moveDuration)
                         .OnStart(this,
                                  [this] {
                                      // Has to come before MakeWingFlap: it kills m_wingFlapTween,
                                      // and in the other order it would end the flapping meant for
                                      // this flight.
                                      StopIddleAnimationOnInterval();
                                      MakeWingFlap(true);
                                  })
                         .OnComplete(this, [this, onComplete] {
                             // Emptied before onComplete, which may send the bird on at once.
                             // CutCurrentFlight would otherwise report this flight as cut short
                             // although it arrived.
                             m_onCurrentTweenKill = {};
                             Run(onComplete);
                             StopWingFlap();
                         });
}

// Differs from MoveTo in that it ends on the perch, at the perch's own depth, and starts the idle
// routines again on landing. The tween is returned so that the caller can follow it.
Tween Bird::ComeBack(Action onComplete, Action onKill) {
    CutCurrentFlight(std::move(onKill));
    m_currentTween = Tweens::Move(GetTransform(), m_startPosition, moveDuration)
                         .OnStart(this, [this] { MakeWingFlap(true); })
                         .OnComplete(this, [this, onComplete] {
                             m_onCurrentTweenKill = {};
                             Run(onComplete);
                             StopWingFlap();
                             PlayIddleAnimationOnInterval();
                         });
    return m_currentTween;
}

// Kept in its own handle: CutCurrentFlight doesn't stop it, and IsFlying doesn't count it.
Tween Bird::LeaveScreen() {
    m_offScreenTween.Kill();
    m_offScreenTween = Tweens::Move(GetTransform(), offScreenTarget->Position(), moveOffScreenDuration);
    return m_offScreenTween;
}

// Hops on the spot and turns once, left or right by an even chance. The landing place is read at
// this call, not when the sequence plays, so ask for the jump when the bird is already where it
// should land. The turn goes to the first child, and without a child there is just the hop.
Sequence Bird::JumpingBird() {
    const float turn = Random::Index(2) == 0 ? 360.f : -360.f;
    Transform& self = GetTransform();
    Sequence jump = Tweens::NewSequence(this);
    jump.Append(Tweens::Jump(self, self.Position(), kJumpHeight, 1, kJumpSeconds));
    if (const Ref<Transform> spinner = self.Child(0))
        jump.Insert(kSpinAt, Tweens::RotateBy(spinner, Vec3(0, 0, turn), kSpinSeconds));
    return jump;
}

void Bird::MakeWingFlap(bool infinity) {
    m_wingFlapTween.Kill();
    Run(std::exchange(m_onWingFlapTweenKill, {}));
    m_wingStartRotation = wing->LocalEulerAngles();
    // Runs when a later MakeWingFlap or MoveTo takes it. The wing is tested because it may be gone
    // by then.
    m_onWingFlapTweenKill = [this] {
        if (wing)
            Tweens::Rotate(wing, m_wingStartRotation,
                           TimeToRest(m_wingStartRotation.z, flapWingTargetRotation.z, flapWingDuration));
    };
    m_wingFlapTween = Tweens::NewSequence(wing);
    // One flap is out and back, 0.5 seconds at the default 0.25 each way. A single flap empties
    // its kill action when done; an endless one never completes, so its action stays set.
    m_wingFlapTween.Append(Tweens::Rotate(wing, flapWingTargetRotation, flapWingDuration))
        .Append(Tweens::Rotate(wing, m_wingStartRotation, flapWingDuration))
        .OnComplete(this, [this] { m_onWingFlapTweenKill = {}; });
    if (infinity) m_wingFlapTween.Loops(kForever, Loop::Yoyo);
}

void Bird::StopWingFlap() {
    m_wingFlapTween.Kill();
    Tweens::Rotate(wing, m_startRotation, kWingRestSeconds);
}

// Opens and closes the beak numberOfPeakLoops times in all, each loop being one way. `onKill` runs
// if the opening is cut short, not when it ends by itself.
Sequence Bird::MakePeakOpen(Action onKill) {
    m_peakOpenTween.Kill();
    Run(std::exchange(m_onPeakOpenTweenKill, {}));
    const Vec3 rest = peak->EulerAngles();
    m_onPeakOpenTweenKill = [this, rest, onKill] {
        if (peak) Tweens::Rotate(peak, rest, kBeakRestSeconds);
        Run(onKill);
        m_onPeakOpenTweenKill = {};
    };
    m_peakOpenTween = Tweens::NewSequence(peak);
    // The default 4 loops of 0.25 seconds take 1 second: open, close, open, close. An odd count
    // would end with the beak open.
    m_peakOpenTween.Append(Tweens::RotateLocal(peak, peakOpenTargetRotation, peakOpenDuration)
                               .Loops(numberOfPeakLoops, Loop::Yoyo)
                               .OnComplete(this, [this] { m_onPeakOpenTweenKill = {}; }));
    return m_peakOpenTween;
}

// Does nothing to a beak that has finished, as its action is already empty.
void Bird::StopOpeningPeak() {
    m_peakOpenTween.Kill();
    Run(std::exchange(m_onPeakOpenTweenKill, {}));
}

Tween Bird::MakeBodyRotate() {
    const Vec3 rest = body->LocalEulerAngles();
    const Vec3 target(0, 0, iddleRotateTarget);
    m_bodyRotateTween.Kill();
    // The sway loops for ever, so Kill is its only end. That is why the way back to rest hangs on
    // OnKill and not on OnComplete.
    m_bodyRotateTween = Tweens::Rotate(body, target, kSwaySeconds)
                            .Easing(Ease::InOutQuad)
                            .Loops(kForever, Loop::Yoyo)
                            .OnKill(this, [this, rest, target] {
                                if (body) Tweens::Rotate(body, rest, TimeToRest(rest.z, target.z, kSwaySeconds));
                            });
    return m_bodyRotateTween;
}

// Closes both lids together, holds, and opens them again: 0.75 seconds with the defaults. If a lid
// or a target is missing it returns an empty sequence.
Sequence Bird::CloseWink() {
    m_closeWinksTween.Kill();
    if (!topWink || !bottomWink || !topWinkTargetPosition || !bottomWinkTargetPosition) return {};
    // The open places are kept as local positions, so the lids return to the right spot on the
    // face even when the bird has moved.
    const Vec3 topOpen = topWink->LocalPosition(), bottomOpen = bottomWink->LocalPosition();
    m_closeWinksTween = Tweens::NewSequence(this);
    m_closeWinksTween.Append(Tweens::Move(topWink, topWinkTargetPosition->Position(), closeWinkDuration))
        .Join(Tweens::Move(bottomWink, bottomWinkTargetPosition->Position(), closeWinkDuration))
        .Wait(delayBetweenCloseWink)
        .Append(Tweens::MoveLocal(topWink, topOpen, closeWinkDuration))
        .Join(Tweens::MoveLocal(bottomWink, bottomOpen, closeWinkDuration))
        .OnKill(this, [this, topOpen, bottomOpen] {
            if (!topWink || !bottomWink || !topWinkTargetPosition) return;
            // The way back takes as long as the lid is closed: a quarter of the way down at 0.25
            // seconds gives 0.0625. The top lid's share serves both, since they move together.
            // Comparing local positions needs the lid and its target to have the same parent. A
            // way of length 0 gives share 0 and avoids the division.
            const float whole = glm::length(topWinkTargetPosition->LocalPosition() - topOpen);
            const float share = whole > 0 ? glm::length(topWink->LocalPosition() - topOpen) / whole : 0;
            Tweens::MoveLocal(topWink, topOpen, closeWinkDuration * share);
            Tweens::MoveLocal(bottomWink, bottomOpen, closeWinkDuration * share);
        });
    return m_closeWinksTween;
}

// Two routines, because blinking keeps its own interval. Their handles are kept so that
// StopIddleAnimationOnInterval can end them.
void Bird::PlayIddleAnimationOnInterval() {
    m_iddleAnimationRoutine = StartRoutine(PlayIddleAnimationOnIntervalAsync());
    m_closeWinkAnimationRoutine = StartRoutine(PlayCloseWinkAnimationOnIntervalAsync());
}

void Bird::StopIddleAnimationOnInterval() {
    // The routines stop first, or one could start a new movement after the tweens are killed.
    // Killing the sway and the blink also sets off their OnKill steps.
    m_iddleAnimationRoutine.Stop();
    m_closeWinkAnimationRoutine.Stop();
    m_bodyRotateTween.Kill();
    m_wingFlapTween.Kill();
    m_peakOpenTween.Kill();
    m_closeWinksTween.Kill();
}

Routine Bird::PlayIddleAnimationOnIntervalAsync() {
    // The sway is started once, as it loops by itself. The wait comes first in each round, so wing
    // and beak stay still for iddleInterval after landing.
    MakeBodyRotate();
    while (true) {
        co_await Seconds(iddleInterval);
        MakeWingFlap(false);
        MakePeakOpen();
    }
}

Routine Bird::PlayCloseWinkAnimationOnIntervalAsync() {
    while (true) {
        // Counts from the start of one blink to the start of the next, so a blink longer than this
        // would be cut by its successor.
        co_await Seconds(closeWinkInterval);
        CloseWink();
    }
}

}  // namespace Cognara
