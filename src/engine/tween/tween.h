#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/math/color.h"
#include "engine/tween/ease.h"

namespace Engine {

class Curve;
class Timeline;

enum class Loop {
    Restart,
    Yoyo,         ///< there, then back the same way; each leg counts as one loop
    Incremental,  ///< each leg goes on from the end of the last
};

/// The loop count of a tween that never ends.
inline constexpr int kForever = -1;

/// What a tween animates, for callers that keep one tween of each kind on an object.
enum class TweenKind {
    // clang-format off
    Value, Sequence,
    Move, MoveX, MoveY, MoveZ, MoveLocal, MoveLocalX, MoveLocalY, MoveLocalZ,
    MoveAnchored, MoveAnchoredX, MoveAnchoredY, Resize,
    Scale, ScaleX, ScaleY, ScaleZ,
    Rotate, RotateLocal, RotateBy, RotateByWorld,
    Tint, Fade, FadeGroup,
    // clang-format on
};

/// A number, vector or colour on its way into a tween. A number stands for every axis.
struct TweenValue {
    TweenValue(float value) : channels(value) {}
    TweenValue(Vec2 value) : channels(value, 0, 0) {}
    TweenValue(Vec3 value) : channels(value, 0) {}
    TweenValue(Vec4 value) : channels(value) {}
    TweenValue(Color value) : channels(ToVec4(value)) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Color>) {
            return ToColor(channels);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(channels.x);
        } else {
            return T(channels);
        }
    }

    Vec4 channels;
};

/// Settings that several tweens share: see `Tween::With`.
struct TweenStyle {
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
};

/// The handle of an animation under way; tweens.h starts them. Dropping the handle does not stop the tween, and once
/// the tween has ended the handle tests false and ignores every call. It can be awaited.
///
///     Tweens::Scale(lid, 1.2f, 0.3f).Easing(Ease::OutBack).OnComplete(this, [this] { Open(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<Timeline> timeline) : m_timeline(timeline) {}

    // Setting up, before the tween's first update.

    /// The default is `OutQuad`; for sequences, jumps, punches, shakes and spirals it is `Linear`.
    Tween Easing(Ease ease, float overshoot = kDefaultOvershoot, float period = 0) const;
    /// The curve is stretched over the tween's time, up to its last key.
    Tween Easing(const Curve& curve) const;
    /// The start value is read when the delay ends. Loops do not repeat the delay.
    Tween Delay(float seconds) const;
    /// `count` legs in all, or `kForever`.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// `roundTrips` times there and back.
    Tween PingPong(int roundTrips = kForever) const;
    Tween With(const TweenStyle& style) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    /// Turns the tween round: jumps to the end value now, and goes to the present one. Call `Relative` first.
    Tween From() const;
    /// Jumps to `start` now, and goes from there.
    Tween From(TweenValue start) const;
    /// What was given as its time is a speed, in units (or degrees) a second.
    Tween BySpeed() const;
    /// Writes whole numbers only.
    Tween Snapped() const;
    /// Runs whatever the time scale.
    Tween InRealTime() const;
    /// Stays after completing, so that it can be restarted or re-aimed.
    Tween Kept() const;
    /// For `Tweens::Kill` and its like. Tweens may share an id.
    Tween WithId(std::string id) const;
    /// Makes `Tweens::Kill` and its like find it under this object instead. It also ends with that object.
    Tween WithTarget(Lifetime target) const;
    Tween WithKind(TweenKind kind) const;

    // Callbacks, given as `(this, lambda)`, `(this, &Class::Method)` or a `Callback<>`. Each replaces the one before.

    /// When the delay has ended.
    template <class... Args>
    Tween OnStart(Args&&... callback) const {
        return Listen(Moment::Start, Callback<>(std::forward<Args>(callback)...));
    }
    /// After each new value.
    template <class... Args>
    Tween OnUpdate(Args&&... callback) const {
        return Listen(Moment::Update, Callback<>(std::forward<Args>(callback)...));
    }
    /// The same, given the value (or its x).
    template <class... Args>
    Tween OnValue(Args&&... callback) const {
        return ListenToValue(Callback<float>(std::forward<Args>(callback)...));
    }
    /// At the end of each leg.
    template <class... Args>
    Tween OnStep(Args&&... callback) const {
        return Listen(Moment::Step, Callback<>(std::forward<Args>(callback)...));
    }
    template <class... Args>
    Tween OnComplete(Args&&... callback) const {
        return Listen(Moment::Complete, Callback<>(std::forward<Args>(callback)...));
    }
    /// Adds to the completion instead of replacing it.
    template <class... Args>
    Tween Then(Args&&... callback) const {
        return AddToCompletion(Callback<>(std::forward<Args>(callback)...));
    }
    /// When it is killed, or removed after completing; not when it ends with its target.
    template <class... Args>
    Tween OnKill(Args&&... callback) const {
        return Listen(Moment::Kill, Callback<>(std::forward<Args>(callback)...));
    }

    // Steering. A tween inside a sequence obeys only that sequence.

    /// Stops where it is, without completing.
    void Kill() const;
    /// Stops where it is, but runs the completion callback.
    void CutShort() const;
    /// Jumps to the end and completes. False, and nothing happens, if it is endless or complete already.
    bool Complete() const;
    Tween Pause() const;
    Tween Play() const;
    /// Back to the start value, and paused.
    Tween Rewind() const;
    /// Back to the start value, and playing, delay included.
    Tween Restart() const;
    /// Starts over from the present value towards a new end; a negative time keeps the old one. A paused tween stays
    /// so.
    Tween Reaim(TweenValue end, float seconds = -1) const;
    /// Runs its clock `scale` times as fast from now on: 2 plays the rest in half the time. Also while it plays.
    Tween SetTimeScale(float scale) const;
    float TimeScale() const;

    explicit operator bool() const;
    /// Neither paused nor complete. Waiting out its delay counts as playing.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Complete or gone.
    bool IsDone() const { return !*this || IsComplete(); }
    /// Seconds for all legs, without the delay; infinite for an endless tween.
    float Duration() const;
    /// Seconds since the delay ended.
    float Elapsed() const;
    TweenKind Kind() const;
    /// What it animates; for a sequence, its target if it has one.
    Ref<Object> Subject() const;
    /// Counts up from 1 as tweens are made; 0 once the tween has ended.
    int Serial() const;

    bool operator==(const Tween& other) const { return m_timeline == other.m_timeline; }

private:
    friend class Sequence;
    friend class Timeline;

    enum class Moment { Start, Update, Step, Complete, Kill };

    Tween Listen(Moment moment, Callback<> callback) const;
    Tween ListenToValue(Callback<float> callback) const;
    Tween AddToCompletion(Callback<> callback) const;
    /// Calls `edit` if the tween is still there and is a `T`.
    template <class T = Timeline, class Function>
    Tween Edit(Function edit) const;
    template <class Function>
    Tween Steer(Function steer) const;

    Ref<Timeline> m_timeline;
};

/// Tweens, pauses and calls on one time line, which can be added to until its first update. Set a tween up before
/// adding it; an endless one plays once. A member whose target is destroyed drops out, and the rest goes on.
///
///     Tweens::NewSequence().Append(Tweens::MoveY(lid, 2, 0.3f)).Wait(1).Call(this, &Box::Close);
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After all that is there so far.
    Sequence Append(Tween tween) const;
    /// Together with what was last appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    /// Appends a pause.
    Sequence Wait(float seconds) const;
    /// Appends a call. It is made once in every forward leg.
    template <class... Args>
    Sequence Call(Args&&... callback) const {
        return AppendCall(Callback<>(std::forward<Args>(callback)...));
    }
    template <class... Args>
    Sequence CallAt(float atSeconds, Args&&... callback) const {
        return InsertCall(atSeconds, Callback<>(std::forward<Args>(callback)...));
    }

private:
    Sequence AppendCall(Callback<> callback) const;
    Sequence InsertCall(float atSeconds, Callback<> callback) const;
    template <class Function>
    Sequence Build(Function build) const;
};

}  // namespace Engine
