/*
 * Holds the settings and running state of one mixing bowl. Only the animator is required: a
 * missing renderer, sprite list or gradient just leaves out its part of the picture. The count of
 * batter stages only goes up, so a bowl passes through them once.
 */
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/sprite_renderer.h"
#include "framework/modular/references.h"
#include "framework/sound/sound_string.h"

namespace SIMMERLY {

/// The bowl in which things are beaten: it sways faster as the beating goes faster, and its batter changes, stage
/// by stage, as it is beaten.
class SimmerlyMixingBowl : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyMixingBowl>& type);

    void EnableAnimator(bool enabled);
    void SetIsMixing(bool mixing);
    void UpdateMixingProgression(float elapsedTime, float duration, float speedMultiplier);
    void UpSpeedAnimator(float multiplier);
    void DownSpeedAnimator(float multiplier);
    bool GetIsInIdleAnimation();

    float animatorTimeMaxSpeed = 0.4f;  ///< seconds to full speed
    Engine::Ref<Engine::Animator> animatorMixing;
    QY::Modular::StringParam animatorIdleStateName{"idle"};
    QY::Modular::StringParam animatorSpeedName{"speed"};
    QY::Modular::StringParam animatorActionBoolName{"isAction"};
    Engine::Curve animationTimeCurve;
    SoundString fxOnMixingSound;
    Engine::Ref<Engine::SpriteRenderer> _baseMixingVisual;
    std::vector<Engine::AssetRef<Engine::Sprite>> _spritesBase;
    // Share of the duration over which the sprites of _spritesBase are spread; at 0.5 the last one
    // falls due before half time.
    float completeMixingProgressionRatio = 1;
    Engine::Ref<Engine::SpriteRenderer> _mixingTopRenderer;
    Engine::Ref<Engine::SpriteRenderer> _mixingBottomRenderer;
    Engine::Gradient _gradientEffectTop;
    Engine::Gradient _gradientEffectBottom;
    Engine::AssetRef<Engine::Sprite> idleTopLiquidSprite;

private:
    void WriteSpeed(float multiplier);

    // Index of the next batter sprite to show; being a described field, it may also start above 0.
    int counting = 0;
    // Place on the speed ramp in seconds, kept between 0 and animatorTimeMaxSpeed.
    float animationTime = 0;
    float animationSpeed = 0;
    bool m_mixing = false;
    LoopSoundRef m_mixingLoopSound;
};

}  // namespace SIMMERLY
