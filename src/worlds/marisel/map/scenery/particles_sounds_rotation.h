#pragma once

#include "engine/math/bounds.h"
#include "engine/physics/contacts.h"
#include "framework/input/touch_interfaces.h"
#include "framework/input/update_depends_on_player_distance.h"
#include "framework/sound/sound_handle.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Engine

namespace WX {

/// A tap on it plays a puff of particles at its spot, its own or one from the map's pool, and its body may play a
/// little animation before going back to idle.
class PlayParticlesOnTap : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<PlayParticlesOnTap>& type);

    static constexpr float kRearmSeconds = 0.75f;
    static constexpr float kPooledLife = 3;

    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void Animate();
    void PlayParticles();
    void AllowSpawn() { allowSpawn = true; }
    void ReleaseParticleSystemFromPooler();
    void ResetTimeScale();

    bool useFromPool = false;
    Engine::Ref<Engine::ParticleSystem> particles;
    std::string poolableObjectCode;
    float particlesDelay = 0;
    float animationTimeScale = 1;
    Engine::Ref<Engine::Transform> particlesPosAndRot;
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    std::string animationToLaunch;
    std::string idleAnimation;
    std::string sound;

private:
    void Start() override;

    float idleTimeScale = 1;
    Engine::Ref<Engine::ParticleSystem> m_particles;
    std::vector<Engine::Ref<Engine::SceneObject>> m_instances;
    bool allowSpawn = true;
};

/// Particles that flow only while they are on the screen.
class ParticlesPlayOnPlayerDistance : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<ParticlesPlayOnPlayerDistance>& type);

    void OnStartUpdating() override;
    void OnEndedUpdating() override;

private:
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Engine::ParticleSystem> particles;
};

/// Turns about its middle at a steady rate while it is on the screen.
class ConstantRotationMarisel : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<ConstantRotationMarisel>& type);

    void OnUpdate() override;
    bool UseCustomBounds() const override { return m_useCustomBounds; }

    float speed = 1;  ///< degrees a second
    bool m_useCustomBounds = false;
    Engine::Bounds m_bounds;

private:
    void Start() override;
    void OnDestroy() override;
};

/// Hums while the submarine is inside its circle: always, or only while a creature idles, or only while it performs.
class PlaySoundOnPlayerEnter : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<PlaySoundOnPlayerEnter>& type);

    enum class LoopSoundType { always = 0, onlyOnIdle = 1, onlyOnAnimation = 2 };

    static constexpr float kLookPeriod = 0.2f;  ///< seconds between looks at the creature
    static constexpr float kStoppedVolume = 0.1f;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void CheckAndPlaySound();
    void PlaySoundInternal();
    void StopSound();
    void ForceStopSound(const std::string& sceneName);
    static bool IsPlayer(const Engine::Collider& collider);

    bool allowSound = true;
    std::string m_loopSound;
    Engine::Vec3 targetVolumePitchAndFadeStep{1, 1, 1};
    Engine::Ref<SkeletonAnimationBase> skeletonAnimation;
    LoopSoundType m_loopSoundType = LoopSoundType::always;
    bool m_isStarPrimaryAnimation = false;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool m_currentlyPlayingSound = false;
    bool m_stoppingSound = false;
    bool m_checkingAnimationState = false;
    SkeletonAnimationBase::AnimationType currentAnimation = SkeletonAnimationBase::AnimationType::Idle;
    LoopSoundRef m_SMLoopSound;
    float m_timeTick = 0;
};

}  // namespace WX
