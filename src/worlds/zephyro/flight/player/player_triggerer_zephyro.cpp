/*
 * Passes the plane's trigger contacts on to two shared events and can refit the plane's box to its
 * mesh. Start has to run first, because it finds the collider that the events carry and that
 * UpdateBoxCollider changes.
 */
#include "worlds/zephyro/flight/player/player_triggerer_zephyro.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

using namespace Engine;

namespace ZEPHYRO {

void PlayerTriggererZephyro::Describe(Type<PlayerTriggererZephyro>& type) {
    type.Field("OnPlayerTriggerEntered", &PlayerTriggererZephyro::OnPlayerTriggerEntered);
    type.Field("OnPlayerTriggerExit", &PlayerTriggererZephyro::OnPlayerTriggerExit);
    type.Operation("UpdateBoxCollider", &PlayerTriggererZephyro::UpdateBoxCollider);
}
ENGINE_REGISTER(PlayerTriggererZephyro);

void PlayerTriggererZephyro::Start() {
    m_rigidBody2d = GetComponent<RigidBody>();
    m_collider = GetComponent<BoxCollider>();
}

void PlayerTriggererZephyro::OnTriggerEnter(Collider& other) {
    // The plane's own collider goes first and the touched one second; listeners rely on that
    // order. Without an event asset the contact is dropped.
    if (OnPlayerTriggerEntered) OnPlayerTriggerEntered->Raise(m_collider, Ref<Collider>(&other));
}

void PlayerTriggererZephyro::OnTriggerExit(Collider& other) {
    if (OnPlayerTriggerExit) OnPlayerTriggerExit->Raise(m_collider, Ref<Collider>(&other));
}

void PlayerTriggererZephyro::UpdateBoxCollider() {
    const auto mesh = GetComponent<MeshRenderer>();
    if (!mesh || !m_collider) return;
    const Bounds bounds = mesh->WorldBounds();
    m_collider->SetSize(Vec2(bounds.Size()));
    // The offset is measured from the object's position, while the bounds are in world space: a
    // centre at (10.5, 4) on an object at (10, 4) gives (0.5, 0).
    m_collider->SetOffset(Vec2(bounds.center) - Vec2(GetTransform().Position()));
}

}  // namespace ZEPHYRO
