#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

class CarCharacterAnimation;
class ZevivoduvMinigameControllerV2;

/// A vehicle that comes to the car wash dirty: it rolls in, wriggles with pleasure while it is washed, and jumps for
/// joy before it drives off clean. It removes itself once it has left.
class ZevivoduvObjectToCleanV2 : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZevivoduvObjectToCleanV2>& type);

    Engine::Tween PlayStartAnimation(Engine::Vec3 toPosition);
    Engine::Tween PlayEndingAnimation(Engine::Ref<ZevivoduvMinigameControllerV2> controller, Engine::Vec3 toPosition);
    /// Now and then, by chance: a percentage of draws from 0 to 99.
    void PlayGoodFeedbackSound(int probabilityInPercentage, float delay);
    void PlayHappyAnimation(int probabilityInPercentage, float delay);
    void AllowAnim() { m_animAllowed = true; }
    void AllowSoundAfterTimeAsync();

    Engine::Ref<CarCharacterAnimation> Character() const { return m_carCharacter; }

    Engine::Ref<Engine::Collider> collider2d;
    Engine::Ref<Engine::ParticleSystem> cleanedParticles;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> dirtRenderers;

private:
    void Start() override;
    void OnLeft();

    Engine::Ref<ZevivoduvMinigameControllerV2> m_controller;
    Engine::Ref<CarCharacterAnimation> m_carCharacter;
    bool m_goodFeedbackSoundAllowed = true;
    bool m_animAllowed = true;
};
