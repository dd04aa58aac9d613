#pragma once

#include <string>

#include "engine/physics/contacts.h"
#include "engine/scene/behaviour.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Engine

/// Throws a car that drives into its trigger up in the air.
class SpringController : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<SpringController>& type);

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    float m_jumpForce = 10;  ///< the car's upward speed, in units a second
    Engine::Ref<Engine::ParticleSystem> m_particles;
    Engine::Ref<Engine::SkeletonAnimation> m_animation;
    std::string m_enabledState = "ressort_on";
    SoundString m_sfxTrigger;
};
