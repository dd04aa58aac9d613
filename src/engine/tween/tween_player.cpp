/*
 * Starts one shortcut tween from a component's fields and keeps its handle, so that data alone can
 * set up an animation. `Play` and `Restart` get the tween from `CreateTween`, which makes one
 * through `StartAction` if there is none, applies the settings and leaves it paused. The settings
 * are read at that point, so changing a field later does not alter a tween that exists.
 */
#include "engine/tween/tween_player.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// The strings are the names that data uses for fields and operations, so renaming one breaks data
// that mentions it.
void TweenPlayer::Describe(Type<TweenPlayer>& type) {
    type.Base<Component>();
    type.Field("action", &TweenPlayer::action);
    type.Field("to", &TweenPlayer::to);
    type.Field("angle", &TweenPlayer::angle);
    type.Field("alpha", &TweenPlayer::alpha);
    type.Field("color", &TweenPlayer::color);
    type.Field("height", &TweenPlayer::height);
    type.Field("vibrato", &TweenPlayer::vibrato);
    type.Field("elasticity", &TweenPlayer::elasticity);
    type.Field("seconds", &TweenPlayer::seconds);
    type.Field("delay", &TweenPlayer::delay);
    type.Field("ease", &TweenPlayer::ease);
    type.Field("curve", &TweenPlayer::curve);
    type.Field("loops", &TweenPlayer::loops);
    type.Field("loop", &TweenPlayer::loop);
    type.Field("relative", &TweenPlayer::relative);
    type.Field("from", &TweenPlayer::from);
    type.Field("autoPlay", &TweenPlayer::autoPlay);
    type.Field("kept", &TweenPlayer::kept);
    type.Field("onStart", &TweenPlayer::onStart);
    type.Field("onStep", &TweenPlayer::onStep);
    type.Field("onComplete", &TweenPlayer::onComplete);
    type.Operation("Play", &TweenPlayer::Play);
    type.Operation("Restart", &TweenPlayer::Restart);
    type.Operation("Pause", &TweenPlayer::Pause);
    type.Operation("Rewind", &TweenPlayer::Rewind);
    type.Operation("Complete", &TweenPlayer::Complete);
    type.Operation("Kill", &TweenPlayer::Kill);
}
ENGINE_REGISTER(TweenPlayer);

Tween TweenPlayer::CreateTween() {
    // A kept tween that is complete still tests true and is reused. Once a tween has ended the
    // handle tests false, and a new one is made.
    if (m_tween) return m_tween;
    m_tween = StartAction().Delay(delay).Loops(loops, loop).Pause();
    // Without an ease the shortcut keeps its own default. The returned handle can be dropped,
    // since it shares its timeline with `m_tween`.
    if (ease) m_tween.Easing(*ease);
    // Must follow the ease, which would otherwise replace the curve.
    if (!curve.IsEmpty()) m_tween.Easing(curve);
    // Must precede `From`, which turns the tween round at once.
    if (relative) m_tween.Relative();
    if (from) m_tween.From();
    if (kept) m_tween.Kept();
    // The events are looked up when they fire, so listeners added to them after this call are
    // reached too.
    return m_tween.OnStart(this, [this] { onStart.Invoke(); })
        .OnStep(this, [this] { onStep.Invoke(); })
        .OnComplete(this, [this] { onComplete.Invoke(); });
}

void TweenPlayer::Play() {
    // `Play` alone only clears the pause, so a complete tween has to go back to its start first.
    if (m_tween.IsComplete()) m_tween.Rewind();
    CreateTween().Play();
}

void TweenPlayer::Restart() { CreateTween().Restart(); }

void TweenPlayer::Start() {
    if (autoPlay) Play();
}

// An `action` outside the list gives an empty handle, on which the settings in `CreateTween` do
// nothing.
Tween TweenPlayer::StartAction() {
    using namespace Tweens;
    // Tests whether an angle is set, not its value, so an angle of 0 still takes the place of
    // `to`.
    const Vec3 angles = angle ? kForward * *angle : to;
    const Shake shake{.vibrato = vibrato};
    // clang-format off
    switch (action) {
        // Dropping z here keeps the move from touching it: (3, 4, 5) moves to (3, 4).
        case Action::Move: return Move(this, ToVec2(to), seconds);
        case Action::MoveLocal: return MoveLocal(this, ToVec2(to), seconds);
        case Action::MoveAnchored: return MoveAnchored(RectTransform::Of(*this), ToVec2(to), seconds);
        case Action::JumpLocal: return JumpLocal(this, to, height, 1, seconds);
        case Action::Scale: return Scale(this, ToVec2(to), seconds);
        case Action::Rotate: return Rotate(this, angles, seconds);
        case Action::RotateLocal: return RotateLocal(this, angles, seconds);
        case Action::RotateBy: return RotateBy(this, angles, seconds);
        case Action::Fade: return FadeObject(*this, alpha, seconds);
        case Action::Tint: return TintObject(*this, color, seconds);
        case Action::PunchPosition: return PunchPosition(this, to, seconds, vibrato, elasticity);
        case Action::PunchRotation: return PunchRotation(this, angles, seconds, vibrato, elasticity);
        case Action::PunchScale: return PunchScale(this, to, seconds, vibrato, elasticity);
        case Action::ShakePosition: return ShakePosition(this, WithZ(to, 0), seconds, shake);
        case Action::ShakeRotation: return ShakeRotation(this, angles, seconds, shake);
        case Action::ShakeScale: return ShakeScale(this, to, seconds, shake);
    }
    // clang-format on
    return {};
}

}  // namespace Engine
