/*
 * Keeps the state of a countdown apart from how it is drawn, so a derived timer can override
 * launching, resetting and finishing to refresh its own display. Launched, running and finished
 * are separate flags: a pause ends running but not launched, and reaching zero ends both and sets
 * finished.
 */
#pragma once

#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"

namespace SIMMERLY {

/// A kitchen timer that drops in from above, ticks and wobbles while it counts down, and rings at zero.
class SimmerlyTimer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyTimer>& type);

    bool IsRunning() const { return _isRunning; }
    // Changes the flag alone; unlike Pause and Resume it leaves the loop sound as it is.
    void SetIsRunning(bool running) { _isRunning = running; }
    bool IsFinised() const { return _isTimerFinised; }
    bool IsLaunched() const { return _isLaunched; }
    float TimerScale() const { return _timerScale; }
    void SetTimerScale(float scale) { _timerScale = scale; }
    float TimeRemaining() const { return _timeRemaining; }

    virtual void LaunchTimer(float time, bool launchOnStart);
    virtual void ResetTimer(bool launchAtReset);
    virtual void ResetWithNewTime(float time, bool launchAtReset);
    virtual void OnTimerFinished();
    // Also true before the first launch, since the time starts at 0, so it does not mean the same
    // as IsFinised().
    bool TimerEnd() const { return _timeRemaining <= 0; }
    void Resume();
    void Pause();
    Engine::Tween DOAppear();
    Engine::Tween DODisappear();
    void DOAppearAndLaunchTimer(float time, bool launchOnStart);
    void DOAppearAndResume();
    void SetActiveFalse();
    // Raises the event without changing the flags or the time.
    void CallOnFinished() { onTimerFinished.Invoke(); }

    SoundString sfxTimerLoopSound;
    SoundString sfxTimerFinishSound;
    Engine::Event<> onTimerFinished;

protected:
    void Wake() override;
    void Update() override;
    /// One frame of counting down.
    void CountDown();

    bool _isRunning = false;
    bool _isTimerFinised = false;
    bool _isLaunched = false;
    float _timeRemaining = 0;
    float previousRemainingTime = 0;
    float _timerScale = 1;
    Engine::Vec3 _startPosition{0};
    Engine::Vec3 _outsidePosition{0};
    bool m_isTweeningRotation = false;
    LoopSoundRef m_timerLoopSound;
};

}  // namespace SIMMERLY
