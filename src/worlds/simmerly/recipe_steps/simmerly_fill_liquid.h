/*
 * Declares the liquid in a container and the tap that runs water. They don't refer to each other,
 * so the caller has to time the tap against the filling and can use the liquid's events to do so.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"

namespace SIMMERLY {

/// The liquid in a container, which rises as it is filled and sinks as it is emptied.
class SimmerlyFillLiquid : public Engine::Behaviour {
public:
    using LiquidEvent = Engine::Event<Engine::Ref<SimmerlyFillLiquid>>;

    static void Describe(Engine::Type<SimmerlyFillLiquid>& type);

    // Ask this before filling or emptying, as either call is silently dropped while an animation
    // runs.
    bool AllowAnimation() const { return !m_playingAnim; }
    bool IsFilled() const { return m_isFilled; }
    void SetIsFilledWater(bool isFilled);
    void FillWater();
    void UnfillWater();
    // Clears the flag and nothing more; a tween that is still running goes on.
    void SetAnimCompleted() { m_playingAnim = false; }

    Engine::Ref<Engine::SpriteRenderer> liquidRenderer;
    Engine::Ref<Engine::Transform> liquidUnfilledPositioner;
    Engine::Ref<Engine::Transform> liquidFilledPositioner;
    float timeToFillBoil = 1;  ///< seconds
    // Seconds before the liquid starts to fade in and rise.
    float startDelay = 0;
    LiquidEvent onLiquidFilled;
    LiquidEvent onLiquidHalfFilled;
    LiquidEvent onLiquidUnfilled;

private:
    Engine::Ref<SimmerlyFillLiquid> Self() { return Engine::Ref<SimmerlyFillLiquid>(this); }

    // Turns true when filling starts and false when emptying starts, not when the animation ends.
    // For a finished level, check AllowAnimation too.
    bool m_isFilled = false;
    bool m_playingAnim = false;
};

/// A tap: a touch on it runs the water for a moment.
class SimmerlySinker : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlySinker>& type);

    Engine::Ref<Engine::Collider> SinkerCollider() const { return clickCollider; }
    void TurnOn();
    void TurnOff();
    void TurnOnSeconds(float seconds) { StartTask(TurnOnSecondsAsync(seconds)); }
    bool CheckClicked(Engine::Vec3 touchPos) const;

    Engine::Ref<Engine::Collider> clickCollider;
    Engine::Ref<Engine::SpriteRenderer> rendererButtonOn;
    Engine::Ref<Engine::SpriteRenderer> rendererButtonOff;
    Engine::Ref<Engine::ParticleSystem> waterParticle;
    SoundString fxTurnOnSound;
    SoundString fxTurnOffSound;
    SoundString fxWaterFallSound;
    bool turnedOn = false;

private:
    Engine::Task<> TurnOnSecondsAsync(float seconds);

    // Held from TurnOn to TurnOff, which needs it to fade the loop out.
    LoopSoundRef m_loopSound;
};

}  // namespace SIMMERLY
