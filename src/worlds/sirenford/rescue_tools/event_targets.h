#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "framework/modular/game_event.h"
#include "framework/sound/sound_string.h"
#include "worlds/sirenford/map_events/event_objects.h"

namespace Sirenford {

/// A target that counts hits, from a tool or from touching objects whose name marks them, and says when it is
/// cleared.
class SirenfordClearable : public SirenfordGameEventObject, public Engine::ITriggerListener {
public:
    using ClearableClearedEvent = Engine::Event<Engine::Ref<SirenfordClearable>>;
    static constexpr char bulletTag[] = "Bullet";

    static void Describe(Engine::Type<SirenfordClearable>& type);

    virtual void GetHit();
    /// The event that clears it calls this.
    virtual void Kill();
    Engine::Ref<Engine::Collider> Collider() const { return m_hitCollider; }
    void SetCollider(Engine::Ref<Engine::Collider> collider) { m_hitCollider = collider; }

    Engine::Ref<Engine::Transform> graphics;
    bool manageCollisions = true;
    std::string counterTag;  ///< an empty one marks nothing
    int nMaxHits = 3;
    int nHits = 0;
    ClearableClearedEvent OnCleaned;

protected:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Collider> m_hitCollider;
};

/// A rock: it changes its picture, squashes and throws dust at each hit, and breaks apart when cleared.
class SirenfordRock : public SirenfordClearable {
public:
    static void Describe(Engine::Type<SirenfordRock>& type);

    void GetHit() override;
    void Kill() override;

    Engine::AssetRef<QY::Modular::GameEvent> OnHitEvent;
    std::vector<Engine::AssetRef<Engine::Sprite>> switchState;
    Engine::Ref<Engine::ParticleSystem> hitParticleSystem;
    Engine::Ref<Engine::ParticleSystem> deathParticleSystem;
    float hitAnimDuration = 1.5f;  ///< seconds
    float yHitDeformationCoeff = 0.6f;
    SoundString sfxHit, sfxKill;

protected:
    void Wake() override;
    void Start() override;

private:
    float m_xHitDeformationCoeff = 1;
};

/// A picture that bumps now and then.
class SirenfordLostItem : public SirenfordGameEventObject {
public:
    static void Describe(Engine::Type<SirenfordLostItem>& type);

    void Init(Engine::AssetRef<Engine::Sprite> sprite);
    void BumpAnimation();
    void StopSequence() { m_sequence.Kill(); }

    Engine::Ref<Engine::Transform> graphics;
    float bumpAnimationTime = 1.2f;  ///< seconds
    float delayBetweenBumps = 2;     ///< seconds
    float maxBumpScaleCoeff = 1.3f;

private:
    Engine::Tween m_sequence;
    Engine::Vec3 m_minScale{1}, m_maxScale{1};
    float m_halfAnimationTime = 0.6f;
    float m_delay = 0;
};

/// A picture that drifts down, or up with a negative `gravityScale`, and goes after its lifetime.
class SirenfordFloatingObject : public SirenfordGameEventObject {
public:
    static void Describe(Engine::Type<SirenfordFloatingObject>& type);

    float gravityScale = 0;
    float lifeTime = 0;  ///< seconds
    float minSpeed = 0, maxSpeed = 0;

private:
    void Start() override;
    void Update() override;

    float m_elapsedTime = 0;
    float m_speed = 0;
    Engine::Vec3 m_velocity{0};
};

}  // namespace Sirenford
