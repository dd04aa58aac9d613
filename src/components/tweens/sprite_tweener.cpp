/*
 * Tweens a sprite's alpha, colour or scale through one handle, m_tweener. Each of the tween
 * methods goes through Prepare, which finds the renderer and kills the running tween, so a fade
 * cut short by a scale stops where it is. Time, ease and delay are read as a tween is built, so
 * setting them does not alter one under way.
 */
#include "components/tweens/sprite_tweener.h"

#include "engine/tween/tweens.h"

using namespace Engine;

void SpriteTweener::Describe(Type<SpriteTweener>& type) {
    type.Field("tweenTime", &SpriteTweener::tweenTime);
    type.Field("ease", &SpriteTweener::ease);
    type.Field("delay", &SpriteTweener::delay);
    type.Operation("SetTweenTime", &SpriteTweener::SetTweenTime);
    type.Operation("SetTweenEase", &SpriteTweener::SetTweenEase);
    type.Operation("SetTweenDelay", &SpriteTweener::SetTweenDelay);
    type.Operation("AssignRenderer", &SpriteTweener::AssignRenderer);
    type.Operation("KillLastTween", &SpriteTweener::KillLastTween);
    type.Operation("TweenAlpha", &SpriteTweener::TweenAlpha);
    type.Operation("TweenColor", &SpriteTweener::TweenColor);
    type.Operation("TweenScale", &SpriteTweener::TweenScale);
    type.Operation("TweenScaleAndComeback", &SpriteTweener::TweenScaleAndComeback);
}
ENGINE_REGISTER(SpriteTweener);

void SpriteTweener::AssignRenderer() {
    // Looked up on demand and then kept; while there is none, each call looks again.
    if (!m_rend) m_rend = GetComponent<SpriteRenderer>();
}

bool SpriteTweener::Prepare() {
    AssignRenderer();
    // This happens even when no sprite is found, so a refused request still stops the running
    // tween.
    KillLastTween();
    return static_cast<bool>(m_rend);
}

void SpriteTweener::TweenAlpha(float target) {
    if (!Prepare()) return;
    // An earlier fade to nothing may have left it disabled.
    m_rend->SetEnabled(true);
    m_tweener = Tweens::Fade(m_rend, target, tweenTime).Easing(ease).Delay(delay);
    // A fade to 0.2 leaves the renderer on; only a target of 0 or below turns it off.
    if (target <= 0) m_tweener.OnComplete(this, [this] { m_rend->SetEnabled(false); });
}

void SpriteTweener::TweenColor(Color color) {
    if (!Prepare()) return;
    m_rend->SetEnabled(true);
    m_tweener = Tweens::Tint(m_rend, color, tweenTime).Easing(ease).Delay(delay);
}

void SpriteTweener::TweenScale(float target) {
    if (Prepare()) m_tweener = Tweens::Scale(this, target, tweenTime).Easing(ease).Delay(delay);
}

void SpriteTweener::TweenScaleAndComeback(float target) {
    // m_scaleYoyo is tested before Prepare, which would otherwise kill the very tween that is to
    // be left alone.
    if (m_scaleYoyo || !Prepare()) return;
    // Kept in both handles: m_tweener lets the next tween replace it, and m_scaleYoyo tells it
    // from the other kinds.
    m_tweener = m_scaleYoyo = Tweens::Scale(this, target, tweenTime).Easing(ease).PingPong(1);
}
