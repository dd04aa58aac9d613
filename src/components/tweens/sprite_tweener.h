#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

/// Lets events tween a sprite. Each new tween replaces the last.
class SpriteTweener : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SpriteTweener>& type);

    void SetTweenTime(float time) { tweenTime = time; }
    void SetTweenEase(Engine::Ease value) { ease = value; }
    void SetTweenDelay(float value) { delay = value; }
    void AssignRenderer();
    void KillLastTween() { m_tweener.Kill(); }

    /// Enables the renderer, and disables it once it has faded to nothing.
    void TweenAlpha(float target);
    void TweenColor(Engine::Color color);
    void TweenScale(float target);
    /// Without the delay. Ignored while one is under way.
    void TweenScaleAndComeback(float target);

    float tweenTime = 0.5f;  ///< seconds
    Engine::Ease ease = Engine::Ease::InOutSine;
    float delay = 0;  ///< seconds

private:
    /// Makes way for a new tween. False when there is no sprite.
    bool Prepare();

    Engine::Ref<Engine::SpriteRenderer> m_rend;
    Engine::Tween m_tweener;
    Engine::Tween m_scaleYoyo;
};
