/*
 * Keeps an obstacle solid and at its local origin. Start finds the collider, joins the
 * distance-based updates and resets the obstacle; OnDisable resets it again if so set, and
 * OnDestroy leaves the updates.
 */
#include "worlds/zephyro/flight/missions/starvane_hit_interactable_event.h"

#include "engine/physics/collider.h"
#include "framework/input/update_on_player_distance_manager.h"

using namespace Engine;

void StarvaneHitInteractableEvent::Describe(Type<StarvaneHitInteractableEvent>& type) {
    using Self = StarvaneHitInteractableEvent;
    type.Field("resetColliderOnDisable", &Self::resetColliderOnDisable);
    type.Field("collider2d", &Self::collider2d);
    type.Field("collisionSound", &Self::collisionSound);
    type.Field("OnCollision", &Self::OnCollision);
    type.Field("useCustomBounds", &Self::useCustomBounds);
    type.Field("bounds", &Self::UpdaterBounds);
    type.Operation("ResetCollider", &Self::ResetCollider);
    type.Operation("PlayCollisionSound", &Self::PlayCollisionSound);
}
ENGINE_REGISTER(StarvaneHitInteractableEvent);

Ref<Transform> StarvaneHitInteractableEvent::UpdaterTransform() const {
    // Before Start has run, or without a collider, the object's own transform is used.
    return m_transform ? m_transform : GetTransform();
}

void StarvaneHitInteractableEvent::Start() {
    if (!collider2d) collider2d = GetComponent<Collider>();
    if (collider2d) m_transform = collider2d->GetTransform();
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
    ResetCollider();
}

void StarvaneHitInteractableEvent::OnDisable() {
    if (resetColliderOnDisable) ResetCollider();
}

void StarvaneHitInteractableEvent::OnDestroy() { QY::UpdateOnPlayerDistanceManager::RemoveListener(this); }

void StarvaneHitInteractableEvent::ResetCollider() {
    if (!collider2d) return;
    collider2d->SetTrigger(false);
    Transform& moved = collider2d->GetTransform();
    // The origin is the parent's, so the obstacle belongs under a parent that marks its place; an
    // offset set in the scene is lost at the first reset, in Start.
    moved.SetLocalPosition(Vec3(0));
    moved.SetLocalRotation(Quat(1, 0, 0, 0));
}
