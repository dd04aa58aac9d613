#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/behaviour.h"
#include "framework/input/update_depends_on_player_distance.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class Collider;
}

/// A solid obstacle that a mission's tool can knock: it tells the scene when something hits it, and is set back in
/// place when it is switched off.
class StarvaneHitInteractableEvent : public Engine::Behaviour,
                                     public QY::Interfaces::IUpdateDependsOnPlayerDistance,
                                     public Engine::ICollisionListener {
public:
    static void Describe(Engine::Type<StarvaneHitInteractableEvent>& type);

    /// Solid again, and back at its origin, unturned.
    void ResetCollider();
    void PlayCollisionSound() { collisionSound.Play(); }

    Engine::Ref<Engine::Transform> UpdaterTransform() const override;
    bool UseCustomBounds() const override { return useCustomBounds; }
    void OnCollisionEnter(const Engine::Collision&) override { OnCollision.Invoke(); }

    bool resetColliderOnDisable = true;
    Engine::Ref<Engine::Collider> collider2d;
    SoundString collisionSound;
    Engine::Event<> OnCollision;
    bool useCustomBounds = false;

private:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> m_transform;
};
