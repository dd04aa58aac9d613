/*
 * Carries contacts and taps to the listeners of the colliders concerned. A triggerer raises its
 * event with its own collider as the origin and the one it met as the listener's; the event offers
 * both to its listeners, and those that own the second collider invoke their Response. A tap skips
 * the event and goes straight to one listener.
 */
#include "framework/modular/game_event_with_collider_2d.h"

#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"

using namespace Engine;

namespace QY::Modular {

void GameEventWithCollider2D::Describe(Type<GameEventWithCollider2D>& type) {
    type.Operation("Raise", &GameEventWithCollider2D::Raise);
}
ENGINE_REGISTER(GameEventWithCollider2D);

void GameEventWithCollider2D::Raise(Ref<Collider> originCollider, Ref<Collider> listenerCollider) {
    ForEachLastToFirst([&](Ref<GameEventListenerWithCollider2D> listener) {
        if (listener) listener->OnEventRaised(originCollider, listenerCollider);
    });
}

void GameEventListenerWithCollider2D::Describe(Type<GameEventListenerWithCollider2D>& type) {
    using Self = GameEventListenerWithCollider2D;
    type.Field("Event", &Self::Event);
    type.Field("RegisterOnEnabled", &Self::RegisterOnEnabled);
    type.Field("collider2d", &Self::collider2d);
    type.Field("setColliderToIsTrigger", &Self::setColliderToIsTrigger);
    type.Field("removeResponseAfterLaunch", &Self::removeResponseAfterLaunch);
    type.Field("Response", &Self::Response);
    type.Operation("ForceRaise", &Self::ForceRaise);
    type.Operation("InvokeAnotherGameEventResponse", &Self::InvokeAnotherGameEventResponse);
}
ENGINE_REGISTER(GameEventListenerWithCollider2D);

void GameEventListenerWithCollider2D::OnEnable() {
    if (!collider2d) collider2d = GetComponent<Collider>();
    // Without a collider it stays unregistered, and the next enabling looks for one again.
    if (!collider2d) return;
    if (setColliderToIsTrigger) collider2d->SetTrigger(true);
    // The flag is set only when there is an Event, and OnDisable relies on that when it uses Event
    // without a test.
    m_registered = RegisterOnEnabled && Event;
    if (m_registered) Event->RegisterListener(this);
}

void GameEventListenerWithCollider2D::OnDisable() {
    if (std::exchange(m_registered, false)) Event->UnregisterListener(this);
}

void GameEventListenerWithCollider2D::OnEventRaised(Ref<Collider> originCol, Ref<Collider> thisCol) {
    // Without the first test, a raise that names no listener collider would match a listener that
    // has none either.
    if (collider2d && collider2d == thisCol) ForceRaise(originCol, thisCol);
}

void GameEventListenerWithCollider2D::ForceRaise(Ref<Collider> originCol, Ref<Collider> thisCol) {
    Response.Invoke(originCol, thisCol);
    // The listener stays registered, so later raises still invoke whatever Response has left.
    if (removeResponseAfterLaunch) Response.Clear();
}

void GameEventListenerWithCollider2D::InvokeAnotherGameEventResponse(AssetRef<GameEvent> otherEvent) {
    if (otherEvent) otherEvent->Raise();
}

void GameEventWithCollider2DTriggerer::Describe(Type<GameEventWithCollider2DTriggerer>& type) {
    using Self = GameEventWithCollider2DTriggerer;
    type.Field("launchOnCollisionInstead", &Self::launchOnCollisionInstead);
    type.Field("OnTriggerEnterEvent", &Self::OnTriggerEnterEvent);
    type.Field("OnTriggerExitEvent", &Self::OnTriggerExitEvent);
    type.Field("m_rigidBody2d", &Self::m_rigidBody2d);
}
ENGINE_REGISTER(GameEventWithCollider2DTriggerer);

void GameEventWithCollider2DTriggerer::Start() {
    // A body set in data is kept as it is, and so is one found on the object. Only an added body
    // is made kinematic and weightless, so that gaining it doesn't make the object fall.
    if (!m_rigidBody2d) m_rigidBody2d = GetComponent<RigidBody>();
    if (!m_rigidBody2d) {
        m_rigidBody2d = AddComponent<RigidBody>();
        m_rigidBody2d->SetKinematic(true);
        m_rigidBody2d->SetGravityScale(0);
    }
    m_thisCollider = GetComponent<Collider>();
    if (!m_thisCollider) {
        m_thisCollider = AddComponent<CircleCollider>();
        m_thisCollider->SetTrigger(true);
    }
}

void GameEventWithCollider2DTriggerer::Raise(const AssetRef<GameEventWithCollider2D>& event, Collider& other,
                                             bool isCollision) {
    // Trigger contacts pass while launchOnCollisionInstead is off, and collisions while it is on,
    // so one pair of events serves both kinds. If collider A meets B, the call is Raise(A, B), and
    // the listeners whose collider2d is B answer.
    if (event && isCollision == launchOnCollisionInstead) event->Raise(m_thisCollider, other);
}

void LaunchGameEventListenerWithCollider2DOnTap::Describe(Type<LaunchGameEventListenerWithCollider2DOnTap>& type) {
    using Self = LaunchGameEventListenerWithCollider2DOnTap;
    type.Field("gameEventListener", &Self::gameEventListener);
    type.Field("allowLongTouchPass", &Self::allowLongTouchPass);
    type.Operation("SetAllowTouch", [](Self& self, bool allow) { self.SetAllowTouch(allow); });
}
ENGINE_REGISTER(LaunchGameEventListenerWithCollider2DOnTap);

bool LaunchGameEventListenerWithCollider2DOnTap::OnTapOnObject(Vec3) {
    if (!gameEventListener) gameEventListener = GetComponent<GameEventListenerWithCollider2D>();
    // Handing the listener its own collider makes its comparison succeed, unless it has none. It
    // answers even while unregistered, other listeners of the event hear nothing, and Response
    // gets a null origin.
    if (gameEventListener) gameEventListener->OnEventRaised(nullptr, gameEventListener->collider2d);
    return allowLongTouchPass;
}

}  // namespace QY::Modular
