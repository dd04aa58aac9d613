#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/tween/tween.h"

namespace Engine {

/// What stands behind a `Tween` handle: its clock, legs and callbacks. A subclass shows a moment of one leg.
///
/// Any callback may kill, complete or restart any tween, this one included. Killing only retires the handle: the
/// memory lasts until the runner's next sweep, so every function here may go on to look at its own fields.
class Timeline : public Object {
public:
    using Moment = Tween::Moment;

    struct Easing {
        Ease ease = Ease::OutQuad;
        float overshoot = kDefaultOvershoot;
        float period = 0;
        std::unique_ptr<Curve> curve;

        float Progress(float t) const;
    };

    /// Moves the clock of a tween that is not inside a sequence.
    void Advance(float seconds);
    /// Shows the moment `time` seconds after the delay, and runs the callbacks due on the way there.
    void Seek(double time);
    /// Shows the start, without callbacks.
    void Rewind();
    /// Back to before the start, so that the start values are read anew.
    virtual void StartOver();

    bool Complete();
    void CutShort();
    void Kill();
    /// Ends it without callbacks.
    virtual void Drop() { Retire(); }

    /// Settles the length of a leg ahead of the start, for a sequence that has to know it.
    virtual void Measure() {}
    /// What it animates, or what it was aimed at, has been destroyed.
    virtual bool IsOrphaned() const { return IsGone(m_subject) || IsGone(target); }

    void AddListener(Moment moment, Callback<> callback);
    void DropListeners(Moment moment);

    bool IsAlive() const { return GetHandle().Alive(); }
    bool HasBegun() const { return m_begun; }
    bool IsComplete() const { return m_complete; }
    float TotalSeconds() const { return loops == kForever ? kInfinity : m_legSeconds * static_cast<float>(loops); }
    float Elapsed() const { return Clamp(static_cast<float>(m_clock - delay), 0, TotalSeconds()); }
    Object* Subject() const { return m_subject.Alive() ? m_subject.Get() : target.Get(); }

    Easing easing;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool paused = false;
    bool realTime = false;
    float timeScale = 1;  ///< how fast its clock runs

    bool kept = false;
    bool nested = false;
    Handle target;
    TweenKind kind = TweenKind::Value;
    int serial = 0;
    std::string id;

protected:
    Timeline(Handle subject, float legSeconds);

    /// Reads the start values.
    virtual void Begin() {}
    /// A leg has ended and another follows.
    virtual void NextLeg() {}
    /// `progress` is eased, so it may lie outside 0..1.
    virtual void Show(float progress) = 0;
    virtual void ShowStart() { Show(0); }
    virtual void KillMembers() {}

    bool IsGoingBack() const { return loop == Loop::Yoyo && m_leg % 2 == 1; }
    /// Changes whenever a callback has moved the clock, which voids the work that was under way.
    unsigned Epoch() const { return m_epoch; }
    bool IsInterrupted(unsigned epoch) const { return epoch != m_epoch || !IsAlive() || IsGone(m_subject); }

    Handle m_subject;
    float m_legSeconds;
    int m_leg = 0;

private:
    struct Listener {
        Moment moment;
        std::shared_ptr<const Callback<>> callback;  ///< shared, so that it may replace itself; null once dropped
    };

    static bool IsGone(Handle object) { return object != Handle{} && !object.Alive(); }

    void ResetClock();
    void ShowLeg(float fraction);
    void Finish();
    void Notify(Moment moment);

    double m_clock = 0;  ///< seconds, the delay included
    unsigned m_epoch = 0;
    bool m_begun = false;
    bool m_complete = false;
    std::vector<Listener> m_listeners;
};

}  // namespace Engine
