/*
 * Offers a two-state button whose owner listens to onStateChanged and starts the waiting pulse
 * when a tap is wanted. Start announces the starting state through the same event, so listeners
 * added before it hear that too.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"

namespace SIMMERLY {

/// A switch that a tap turns on or off, and that pulses while it waits for the tap.
class SimmerlyOnOffButtonController : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<SimmerlyOnOffButtonController>& type);

    bool IsOn() const { return m_isOn; }
    // Not automatic, so a change made this way plays the on or off sound.
    void SetOn(bool on) { SetOn(on, false); }
    /// Silent when `automatic`.
    void SetOn(bool on, bool automatic);
    void PlayFeedbackTween();
    void StopFeedbackTween();
    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void SetAllowTouch(bool allow) override;

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::Transform> scaleTweenTransform;
    Engine::AssetRef<Engine::Sprite> onSprite;
    Engine::AssetRef<Engine::Sprite> offSprite;
    SoundString sfxOnTurnOnSound;
    SoundString sfxOnTurnOffSound;
    bool startIsOn = false;
    bool startAllowTouch = false;
    // Peak of the pulse against the rest scale: 1 swells to 1.3 and goes back.
    float feedbackTweenMultiplier = 1.3f;
    Engine::Event<bool> onStateChanged;

private:
    void Start() override;

    bool m_isOn = false;
    Engine::Vec3 m_startButtonScale{1};
    // Holds the endless pulse while it runs and is emptied when it stops.
    Engine::Tween buttonScaleTuto;
};

}  // namespace SIMMERLY
