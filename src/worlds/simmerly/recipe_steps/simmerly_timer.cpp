/*
 * Counts a set time down and raises an event at zero, with a wobble, a looping sound and tweens
 * that bring the timer in and take it away. LaunchTimer stores the time, Update passes running
 * frames to CountDown, and CountDown calls OnTimerFinished once nothing is left. Appearing and
 * counting are separate, and the combined calls chain them through the tween's completion.
 */
#include "worlds/simmerly/recipe_steps/simmerly_timer.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kOutsideHeight = 10;  ///< world units above its place
constexpr float kWobbleDegrees = 8;
constexpr float kWobbleSeconds = 1.7f;
constexpr float kDropSeconds = 0.8f;
constexpr float kLeaveDelay = 0.2f;
constexpr float kFadeSeconds = 0.8f;

}  // namespace

void SimmerlyTimer::Describe(Type<SimmerlyTimer>& type) {
    using Self = SimmerlyTimer;
    type.Field("sfxTimerLoopSound", &Self::sfxTimerLoopSound);
    type.Field("sfxTimerFinishSound", &Self::sfxTimerFinishSound);
    type.Field("onTimerFinished", &Self::onTimerFinished);
    type.Field("_isRunning", &Self::_isRunning);
    type.Field("_isLaunched", &Self::_isLaunched);
    type.Field("_timeRemaining", &Self::_timeRemaining);
    type.Field("_timerScale", &Self::_timerScale);
    type.Operation("Resume", &Self::Resume);
    type.Operation("Pause", &Self::Pause);
}
ENGINE_REGISTER(SimmerlyTimer);

// Both ends of the drop are fixed here once, so moving the object later does not change where it
// lands.
void SimmerlyTimer::Wake() {
    _startPosition = GetTransform().Position();
    _outsidePosition = _startPosition + Vec3(0, kOutsideHeight, 0);
}

void SimmerlyTimer::Update() {
    if (_isRunning) CountDown();
}

void SimmerlyTimer::CountDown() {
    // A scale of 2 uses up 10 seconds in 5, and a scale of 0 holds the time still.
    _timeRemaining -= Time::Delta() * _timerScale;
    if (TimerEnd()) OnTimerFinished();
}

void SimmerlyTimer::LaunchTimer(float time, bool launchOnStart) {
    // A paused timer still counts as launched, so it is refused here and must go through Resume or
    // ResetWithNewTime.
    if (_isLaunched) {
        return Log::Error("{0} looking to launch the timer but is already launch; use resume instead", Path());
    }
    if (time == 0) Log::Warning("{0} is setted zero as remaining time", Path());
    _timeRemaining = previousRemainingTime = time;
    _isRunning = launchOnStart;
    _isTimerFinised = false;
    _isLaunched = true;
    // The flag stops a relaunch from stacking a second wobble on the first. Starting at -8 and
    // aiming for +8 makes the swing even about upright.
    if (!m_isTweeningRotation) {
        m_isTweeningRotation = true;
        GetTransform().SetLocalEulerAngles({0, 0, -kWobbleDegrees});
        Tweens::RotateLocal(this, Vec3(0, 0, kWobbleDegrees), kWobbleSeconds)
            .Easing(Ease::InOutSine)
            .Loops(-1, Loop::Yoyo)
            .OnKill(this, [this] { m_isTweeningRotation = false; });
    }
    if (!launchOnStart) return;
    m_timerLoopSound->Stop();
    m_timerLoopSound = sfxTimerLoopSound.PlayAsLoopSound(sfxTimerLoopSound.Volume, 1, 0.5f, true);
}

void SimmerlyTimer::OnTimerFinished() {
    // The flags change before the event, so listeners already find the timer finished and no
    // longer running.
    _isLaunched = false;
    _isRunning = false;
    _isTimerFinised = true;
    onTimerFinished.Invoke();
    sfxTimerFinishSound.Play();
    m_timerLoopSound->Stop(true, kFadeSeconds);
}

// Leaves the remaining time and the launched flag alone, which is what lets Resume carry on from
// the same point.
void SimmerlyTimer::Pause() {
    _isRunning = false;
    m_timerLoopSound->Stop(true, kFadeSeconds);
}

void SimmerlyTimer::Resume() {
    _isRunning = true;
    m_timerLoopSound->Stop(true, kFadeSeconds);
    m_timerLoopSound = sfxTimerLoopSound.PlayAsLoopSound(1, 1, 0.5f, true);
}

// Goes back to the time given at the last launch. The loop sound and the wobble are not touched.
void SimmerlyTimer::ResetTimer(bool launchAtReset) {
    _isRunning = launchAtReset;
    _isTimerFinised = false;
    _isLaunched = true;
    _timeRemaining = previousRemainingTime;
}

void SimmerlyTimer::ResetWithNewTime(float time, bool launchAtReset) {
    // Clearing the launched flag first is what gets the call past the refusal in LaunchTimer.
    _isTimerFinised = false;
    _isLaunched = false;
    LaunchTimer(time, launchAtReset);
}

Tween SimmerlyTimer::DOAppear() {
    // Moved out before it is shown, so it does not flash at its resting place.
    GetTransform().SetPosition(_outsidePosition);
    SetActive(true);
    return Tweens::Move(this, _startPosition, kDropSeconds).Easing(Ease::OutBack);
}

void SimmerlyTimer::DOAppearAndLaunchTimer(float time, bool launchOnStart) {
    // Counting waits for the landing, so the 0.8 seconds of the drop are not taken from the time.
    DOAppear().OnComplete(this, [this, time, launchOnStart] { LaunchTimer(time, launchOnStart); });
}

void SimmerlyTimer::DOAppearAndResume() { DOAppear().OnComplete(this, &SimmerlyTimer::Resume); }

// The object is switched off about a second after the call: 0.2 of delay and 0.8 of movement.
Tween SimmerlyTimer::DODisappear() {
    return Tweens::Move(this, _outsidePosition, kDropSeconds)
        .Easing(Ease::InBack)
        .Delay(kLeaveDelay)
        .OnComplete(this, &SimmerlyTimer::SetActiveFalse);
}

void SimmerlyTimer::SetActiveFalse() {
    Tweens::Kill(Ref<Transform>(&GetTransform()));
    GetTransform().SetLocalEulerAngles(Vec3(0));
    SetActive(false);
    // Cleared so that the next LaunchTimer starts the wobble afresh.
    m_isTweeningRotation = false;
}

}  // namespace SIMMERLY
