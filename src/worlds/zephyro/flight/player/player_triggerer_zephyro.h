#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/behaviour.h"
#include "framework/modular/game_event_with_collider_2d.h"

namespace Engine {
class BoxCollider;
class RigidBody;
}  // namespace Engine

namespace ZEPHYRO {

/// On the plane: tells the map that the plane touched something, through shared collider events that only the
/// touched object's listeners answer.
class PlayerTriggererZephyro : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<PlayerTriggererZephyro>& type);

    /// Fits the box to the mesh of its object, if it has one.
    void UpdateBoxCollider();

    Engine::AssetRef<QY::Modular::GameEventWithCollider2D> OnPlayerTriggerEntered;
    Engine::AssetRef<QY::Modular::GameEventWithCollider2D> OnPlayerTriggerExit;

private:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Ref<Engine::BoxCollider> m_collider;
    Engine::Ref<Engine::RigidBody> m_rigidBody2d;
};

}  // namespace ZEPHYRO
