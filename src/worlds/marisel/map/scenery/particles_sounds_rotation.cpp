/*
 * Lets map scenery answer taps and the player's nearness with particles, sound and motion. A tap
 * on PlayParticlesOnTap starts an effect and timed calls that play it, rearm the tap and return a
 * borrowed effect to its pool. ParticlesPlayOnPlayerDistance and ConstantRotationMarisel work
 * through UpdateOnPlayerDistanceManager, joining it in Start and leaving it in OnDestroy.
 * PlaySoundOnPlayerEnter holds one loop handle: trigger callbacks and periodic looks at a
 * creature's animation set its target volume, and Update drops the handle once a fade-out is quiet
 * enough.
 */
#include "worlds/marisel/map/scenery/particles_sounds_rotation.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/circle_collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/sound/sound_manager.h"
#include "worlds/marisel/map/score/map_poolable_objects.h"
#include "worlds/marisel/map/world/layers.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kStopSmoothing = 0.8f;  // seconds
constexpr float kTopAngle = 360.01f, kBottomAngle = -0.01f, kWrappedAngle = 359.8f;

}  // namespace

void PlayParticlesOnTap::Describe(Type<PlayParticlesOnTap>& type) {
    using Self = PlayParticlesOnTap;
    type.Field("useFromPool", &Self::useFromPool);
    type.Field("particles", &Self::particles);
    type.Field("poolableObjectCode", &Self::poolableObjectCode);
    type.Field("particlesDelay", &Self::particlesDelay);
    type.Field("animationTimeScale", &Self::animationTimeScale);
    type.Field("particlesPosAndRot", &Self::particlesPosAndRot);
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("animationToLaunch", &Self::animationToLaunch);
    type.Field("idleAnimation", &Self::idleAnimation);
    type.Field("sound", &Self::sound);
}
ENGINE_REGISTER(PlayParticlesOnTap);

void PlayParticlesOnTap::Start() {
    allowTouch = true;
    allowSpawn = true;
    // The idle pace is saved before any tap can change timeScale, because ResetTimeScale later
    // puts this value back.
    if (skeletonAnimation) idleTimeScale = skeletonAnimation->timeScale;
    // The choice of source is settled once here. With no pool or no code, useFromPool is switched
    // off, so the later methods need to test only that flag. A pool that appears after Start is
    // not picked up.
    if (!useFromPool || !MapPoolableObjects::Instance() || poolableObjectCode.empty()) {
        useFromPool = false;
        m_particles = particles;
    }
}

bool PlayParticlesOnTap::OnTapOnObject(Vec3) {
    // Taps within kRearmSeconds of the last accepted one end here and start nothing.
    if (!allowSpawn) return true;
    if (useFromPool) {
        // Only an effect that the pool did give is kept, so that each goes back in its turn.
        const auto pools = MapPoolableObjects::Instance();
        const auto effect = pools ? pools->Get(poolableObjectCode) : nullptr;
        if (!effect) return true;
        m_particles = effect->GetComponentInChildren<ParticleSystem>(Inactive::Include);
        m_instances.push_back(effect);
    }
    // A pooled effect is a separate object for each tap, so it may overlap earlier ones. The
    // object's own system is shared by all taps, so a tap is ignored while it still plays, even
    // when the rearm time is over.
    if (m_particles && (useFromPool || !m_particles->IsPlaying())) {
        allowSpawn = false;
        Animate();
    }
    return true;
}

// Runs once for each accepted tap. Sound and skeleton start at once, while the particles wait for
// particlesDelay.
void PlayParticlesOnTap::Animate() {
    if (!sound.empty()) QY::SoundManager::PlaySound(sound, false, true);
    if (particlesPosAndRot && m_particles) {
        m_particles->GetTransform().SetPosition(particlesPosAndRot->Position());
        m_particles->GetTransform().SetRotation(particlesPosAndRot->Rotation());
    }
    CallAfter("PlayParticles", particlesDelay, [this] { PlayParticles(); });
    CallAfter("AllowSpawn", kRearmSeconds, [this] { AllowSpawn(); });
    // The life counts from the tap, not from the delayed start: with a particlesDelay of 1, a
    // pooled effect has 2 of its 3 seconds left to show. Since the wait is the same for every tap,
    // effects fall due in the order they were taken.
    if (useFromPool) CallAfter(kPooledLife, [this] { ReleaseParticleSystemFromPooler(); });
    // Sound and particles are already arranged by now, so an object without a skeleton or an
    // animation name still gets them.
    if (!skeletonAnimation || animationToLaunch.empty()) return;
    skeletonAnimation->timeScale = animationTimeScale;
    const auto entry = skeletonAnimation->SetAnimation(0, animationToLaunch, false);
    // The tap's animation plays at its own pace to its end, and the idle one comes back at the idle pace.
    if (entry) entry->onEnd.Add(this, [this](TrackEntry&) { ResetTimeScale(); });
    if (!idleAnimation.empty()) skeletonAnimation->AddAnimation(0, idleAnimation, true);
}

void PlayParticlesOnTap::PlayParticles() {
    if (m_particles) m_particles->Play();
}

// Takes the front of m_instances, which matches the timer that fired: taps at 0 and 0.75 seconds
// release at 3 and 3.75, first effect first. A different life for some effects would break this
// pairing.
void PlayParticlesOnTap::ReleaseParticleSystemFromPooler() {
    if (m_instances.empty()) return;
    const auto oldest = m_instances.front();
    m_instances.erase(m_instances.begin());
    if (const auto pools = MapPoolableObjects::Instance()) pools->Release(oldest);
}

void PlayParticlesOnTap::ResetTimeScale() {
    if (skeletonAnimation) skeletonAnimation->timeScale = idleTimeScale;
}

void ParticlesPlayOnPlayerDistance::Describe(Type<ParticlesPlayOnPlayerDistance>&) {}
ENGINE_REGISTER(ParticlesPlayOnPlayerDistance);

void ParticlesPlayOnPlayerDistance::Start() {
    // Looked up before registering, so the reference is set by the time the manager can call back.
    particles = GetComponent<ParticleSystem>();
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
}

void ParticlesPlayOnPlayerDistance::OnDestroy() { QY::UpdateOnPlayerDistanceManager::RemoveListener(this); }

void ParticlesPlayOnPlayerDistance::OnStartUpdating() {
    if (particles) particles->Play();
}

void ParticlesPlayOnPlayerDistance::OnEndedUpdating() {
    if (particles) particles->Stop();
}

void ConstantRotationMarisel::Describe(Type<ConstantRotationMarisel>& type) {
    type.Field("speed", &ConstantRotationMarisel::speed);
    type.Field("m_useCustomBounds", &ConstantRotationMarisel::m_useCustomBounds);
    type.Field("m_bounds", &ConstantRotationMarisel::m_bounds);
}
ENGINE_REGISTER(ConstantRotationMarisel);

void ConstantRotationMarisel::Start() {
    // The bounds are handed over before AddListener, so that they are in place when the manager
    // first sees this object.
    UpdaterBounds = m_bounds;
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
}

void ConstantRotationMarisel::OnDestroy() { QY::UpdateOnPlayerDistanceManager::RemoveListener(this); }

// Only z turns; x and y are written back as read. The step is scaled by the frame time, so the
// rate does not depend on the frame rate.
void ConstantRotationMarisel::OnUpdate() {
    const Vec3 euler = GetTransform().LocalEulerAngles();
    float z = euler.z + Time::Delta() * speed;
    // Passing either end jumps to a fixed angle and drops the excess. With a step of 0.6, 359.7
    // becomes 360.3 and then 0; with a step of -0.6, 0.3 becomes -0.3 and then 359.8. The slight
    // margins leave exactly 0 and 360 alone.
    if (z >= kTopAngle) {
        z = 0;
    } else if (z <= kBottomAngle) {
        z = kWrappedAngle;
    }
    GetTransform().SetLocalEulerAngles({euler.x, euler.y, z});
}

void PlaySoundOnPlayerEnter::Describe(Type<PlaySoundOnPlayerEnter>& type) {
    using Self = PlaySoundOnPlayerEnter;
    type.Field("allowSound", &Self::allowSound);
    type.Field("m_loopSound", &Self::m_loopSound);
    type.Field("targetVolumePitchAndFadeStep", &Self::targetVolumePitchAndFadeStep);
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("m_loopSoundType", &Self::m_loopSoundType);
    type.Field("m_isStarPrimaryAnimation", &Self::m_isStarPrimaryAnimation);
}
ENGINE_REGISTER(PlaySoundOnPlayerEnter);

void PlaySoundOnPlayerEnter::Start() {
    // The circle must be a trigger for the enter and exit callbacks below to arrive.
    if (const auto circle = GetComponent<CircleCollider>()) circle->SetTrigger(true);
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &PlaySoundOnPlayerEnter::ForceStopSound);
}

// The scene event belongs to ScenesManager and not to this object, so the listener has to be taken
// off before the object goes.
void PlaySoundOnPlayerEnter::OnDestroy() { QY::ScenesManager::OnBeforeSceneUnloaded().Remove(this); }

bool PlaySoundOnPlayerEnter::IsPlayer(const Collider& collider) {
    return collider.Layer() == Constants::Layers::player;
}

void PlaySoundOnPlayerEnter::OnTriggerEnter(Collider& other) {
    if (!allowSound || !IsPlayer(other)) return;
    if (m_SMLoopSound) {
        // Back in while the hum glides out: the same loop comes up again.
        m_stoppingSound = false;
        // Only a hum that ignores the animation may rise at once. The other types go on to
        // CheckAndPlaySound, where the creature's state decides.
        if (m_loopSoundType == LoopSoundType::always || !skeletonAnimation) {
            const Vec3 target = targetVolumePitchAndFadeStep;
            m_SMLoopSound->SetTargetValues(target.x, target.y, target.z);
            m_currentlyPlayingSound = true;
            return;
        }
    }
    CheckAndPlaySound();
}

void PlaySoundOnPlayerEnter::CheckAndPlaySound() {
    if (!skeletonAnimation || m_loopSoundType == LoopSoundType::always) return PlaySoundInternal();
    m_checkingAnimationState = true;
    // Any value above kLookPeriod makes the next Update look at the creature straight away,
    // instead of after 0.2 seconds.
    m_timeTick = 1;
}

void PlaySoundOnPlayerEnter::PlaySoundInternal() {
    m_stoppingSound = false;
    const Vec3 target = targetVolumePitchAndFadeStep;
    // A loop that is still fading out is reused, so leaving and returning quickly does not stack
    // two hums. The null test below covers a sound that could not be started;
    // m_currentlyPlayingSound then stays false.
    if (!m_SMLoopSound) m_SMLoopSound = QY::SoundManager::PlayLoopSound(m_loopSound, 0, 1, target.z, true, true);
    if (!m_SMLoopSound) return;
    m_SMLoopSound->SetTargetValues(target.x, target.y, target.z);
    m_currentlyPlayingSound = true;
}

// Begins a fade and keeps the handle, so that the same loop can be raised again. Update ends it
// once SelfVolume is down to kStoppedVolume.
void PlaySoundOnPlayerEnter::StopSound() {
    m_currentlyPlayingSound = false;
    if (!m_SMLoopSound) return;
    m_stoppingSound = true;
    m_SMLoopSound->SetTargetVolume(0);
}

void PlaySoundOnPlayerEnter::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    StopSound();
    // Without this, the looks in Update would go on and could start the hum again with the player
    // outside.
    m_checkingAnimationState = false;
}

// Gives up the handle at once, unlike StopSound, and leaves the last smoothing to the sound
// manager. It serves both the scene event and Update; the scene name is not used.
void PlaySoundOnPlayerEnter::ForceStopSound(const std::string&) {
    m_currentlyPlayingSound = false;
    if (m_SMLoopSound) QY::SoundManager::StopLoopSound(m_SMLoopSound, false, kStopSmoothing);
    m_SMLoopSound = nullptr;
}

void PlaySoundOnPlayerEnter::Update() {
    using AnimationType = SkeletonAnimationBase::AnimationType;
    if (m_checkingAnimationState) {
        m_timeTick += Time::Delta();
        // The creature is polled about five times a second and not every frame, so the hum can lag
        // a change of animation by up to roughly kLookPeriod.
        if (m_timeTick > kLookPeriod) {
            if (m_loopSoundType == LoopSoundType::always || !skeletonAnimation) {
                m_checkingAnimationState = false;
                return;
            }
            currentAnimation = skeletonAnimation->currentAnimation;
            const bool idle = currentAnimation == AnimationType::Idle;
            // Each look acts only on a mismatch: a playing hum fades when the state no longer
            // suits its type, and a silent one starts when it does. For onlyOnIdle,
            // m_isStarPrimaryAnimation also holds the start back while activeAnimationLaunched is
            // set, even if the state still reads Idle.
            if (m_currentlyPlayingSound) {
                if ((m_loopSoundType == LoopSoundType::onlyOnAnimation && idle) ||
                    (m_loopSoundType == LoopSoundType::onlyOnIdle && !idle)) {
                    StopSound();
                }
            } else if ((m_loopSoundType == LoopSoundType::onlyOnAnimation && !idle) ||
                       (m_loopSoundType == LoopSoundType::onlyOnIdle && idle &&
                        !(m_isStarPrimaryAnimation && skeletonAnimation->activeAnimationLaunched))) {
                PlaySoundInternal();
            }
            m_timeTick = 0;
        }
    }
    // m_stoppingSound keeps a hum that is still quiet because it is rising from being cut off
    // here. Turning allowSound off ends the loop without waiting for the fade.
    if (m_SMLoopSound && (!allowSound || (m_stoppingSound && m_SMLoopSound->SelfVolume <= kStoppedVolume))) {
        ForceStopSound({});
    }
}

}  // namespace WX
