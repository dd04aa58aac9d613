#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Collider;
class RigidBody;
class SpriteRenderer;
}  // namespace Engine

namespace FX {
class SparkParticles;
}
class HueSpriteController;
class WaveSineMovement;

namespace WX {

/// A bubble of the colour games: it holds a tinted object and bobs. It does not answer touches itself; its game finds
/// it by its collider and bursts it, leaving the object floating or letting it fall away spinning, and grows it back.
class MinigameBubbleSpawned : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameBubbleSpawned>& type);

    void ResetBubble(float delay, bool tween);
    void Explode(bool makeObjectFall, float delay);
    /// Bursts it after the wait even if it burst meanwhile.
    Engine::Routine ExplodeInternalAfterTimeAsync(bool makeObjectFall, float delay);
    void ExplodeInternal(bool makeObjectFall);

    Engine::Ref<Engine::SpriteRenderer> bubbleRenderer;
    Engine::Ref<Engine::SpriteRenderer> insideObjectRenderer;
    Engine::Ref<FX::SparkParticles> m_sparks;
    bool exploded = false;
    Engine::Ref<HueSpriteController> hueController;

private:
    void Wake() override;
    void OnEnable() override;
    Engine::Routine ResetCR(float delay, bool tweenScale);

    Engine::Ref<Engine::RigidBody> m_insideObjectRB;
    Engine::Ref<Engine::Collider> m_collider2D;
    Engine::Vec3 m_startBubbleScale{1};
    Engine::Vec3 m_startObjectToFallPos{0};
    Engine::Vec3 m_startObjectInsideScale{1};
    Engine::Ref<WaveSineMovement> m_sinMovement;
};

}  // namespace WX
