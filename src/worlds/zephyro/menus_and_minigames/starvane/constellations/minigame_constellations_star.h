/*
 * Declares the face of one star and leaves its timing to the caller, through the delays passed to
 * the appear, pulse, use and deselect calls. Deselecting hands its tween back, so a caller can
 * chain on it or wait for it, whereas an event is declared for the end of the appearance. Separate
 * colours are held for the deselected, selected and used looks.
 */
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"

/// One numbered star of a constellation: it pops up, pulses while it waits to be joined, and glows once used.
class MinigameConstellationsStar : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameConstellationsStar>& type);

    void Pulse(float delay, int loops);
    void MakeAppear(float delay, float soundPitch);
    void Select();
    void Use(float delay);
    Engine::Tween DODeselect(float delay);

    float selectedScaleMultiplier = 1.35f;
    float tweenDuration = 0.5f;  // seconds
    Engine::Color deselectedColor, selectedColor, usedColor;
    SoundString sfxStarAppears;
    std::vector<SoundString> sfxStarSelected;
    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Ref<Engine::TextRenderer> numberField;
    Engine::Ref<Engine::Collider> touchCollider;
    Engine::Event<> OnAppearEnd;

private:
    void Wake() override;
    void KillLooks();
    Engine::Tween ScaleTo(float multiplier);

    Engine::Ref<Engine::Transform> spriteTransform;
    Engine::Vec3 baseScale{1};
};
