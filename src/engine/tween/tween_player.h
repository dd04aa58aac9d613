#pragma once

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {

/// One tween of its own object, set up in data.
///
///     TweenPlayer: {action: MoveLocal, to: [0, 0.3], relative: true, seconds: 2, loops: -1, loop: Yoyo, autoPlay:
///     true}
class TweenPlayer : public Behaviour {
public:
    /// Each is the function of that name in `Tweens`.
    enum class Action {
        // clang-format off
        Move, MoveLocal, MoveAnchored, JumpLocal, Scale, Rotate, RotateLocal, RotateBy, Fade, Tint,
        PunchPosition, PunchRotation, PunchScale, ShakePosition, ShakeRotation, ShakeScale,
        // clang-format on
    };

    static void Describe(Type<TweenPlayer>& type);

    /// Makes its tween, paused, unless it has one.
    Tween CreateTween();
    /// Resumes its tween, or starts a new one from where the object is. A kept one that is complete runs again.
    void Play();
    void Restart();
    void Pause() { m_tween.Pause(); }
    void Rewind() { m_tween.Rewind(); }
    void Complete() { m_tween.Complete(); }
    void Kill() { m_tween.Kill(); }

    /// Tests false while there is none.
    Tween GetTween() const { return m_tween; }
    bool IsPlaying() const { return m_tween.IsPlaying(); }

    void Start() override;
    void OnDestroy() override { Kill(); }

    Action action = Action::Scale;
    /// The end value, or the strength of a punch or shake. One number stands for all axes; moves and scales leave z
    /// alone.
    Vec3 to{0};
    std::optional<float> angle;  ///< degrees about z, in place of `to`
    float alpha = 0;             ///< for `Fade`
    Color color;                 ///< for `Tint`
    float height = 1;            ///< for `JumpLocal`
    int vibrato = 10;
    float elasticity = 1;

    float seconds = 1;
    float delay = 0;
    std::optional<Ease> ease;
    Curve curve;  ///< in place of `ease`
    int loops = 1;
    Loop loop = Loop::Restart;
    bool relative = false;
    bool from = false;  ///< comes from the given value to the object's own
    bool autoPlay = false;
    bool kept = false;

    Event<> onStart;
    Event<> onStep;
    Event<> onComplete;

private:
    Tween StartAction();

    Tween m_tween;
};

}  // namespace Engine
