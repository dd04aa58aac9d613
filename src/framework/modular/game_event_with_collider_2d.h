#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/game_event.h"

namespace QY::Modular {

class GameEventListenerWithCollider2D;

/// A game event for contacts and taps. The last listener to register answers first.
class GameEventWithCollider2D : public ListenerList<GameEventListenerWithCollider2D> {
public:
    static void Describe(Engine::Type<GameEventWithCollider2D>& type);

    void Raise(Engine::Ref<Engine::Collider> originCollider, Engine::Ref<Engine::Collider> listenerCollider);
};

/// Answers the raises of its event that name its own collider as the one touched.
class GameEventListenerWithCollider2D : public Engine::Behaviour {
public:
    using Trigger2DEvent = Engine::Event<Engine::Ref<Engine::Collider>, Engine::Ref<Engine::Collider>>;

    static void Describe(Engine::Type<GameEventListenerWithCollider2D>& type);

    void OnEventRaised(Engine::Ref<Engine::Collider> originCol, Engine::Ref<Engine::Collider> thisCol);
    /// Answers whatever the collider.
    void ForceRaise(Engine::Ref<Engine::Collider> originCol, Engine::Ref<Engine::Collider> thisCol);
    void InvokeAnotherGameEventResponse(Engine::AssetRef<GameEvent> otherEvent);

    Engine::AssetRef<GameEventWithCollider2D> Event;
    bool RegisterOnEnabled = true;
    Engine::Ref<Engine::Collider> collider2d;  ///< by default its object's
    bool setColliderToIsTrigger = true;
    bool removeResponseAfterLaunch = false;  ///< the listeners added at run time; the bound calls stay
    Trigger2DEvent Response;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_registered = false;
};

/// Raises events when its collider meets and leaves another. It adds the body and collider that its object lacks.
class GameEventWithCollider2DTriggerer : public Engine::Behaviour,
                                         public Engine::ITriggerListener,
                                         public Engine::ICollisionListener {
public:
    static void Describe(Engine::Type<GameEventWithCollider2DTriggerer>& type);

    bool launchOnCollisionInstead = false;
    Engine::AssetRef<GameEventWithCollider2D> OnTriggerEnterEvent;
    Engine::AssetRef<GameEventWithCollider2D> OnTriggerExitEvent;

private:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override { Raise(OnTriggerEnterEvent, other, false); }
    void OnTriggerExit(Engine::Collider& other) override { Raise(OnTriggerExitEvent, other, false); }
    void OnCollisionEnter(const Engine::Collision& hit) override { Raise(OnTriggerEnterEvent, hit.other, true); }
    void OnCollisionExit(const Engine::Collision& hit) override { Raise(OnTriggerExitEvent, hit.other, true); }
    void Raise(const Engine::AssetRef<GameEventWithCollider2D>& event, Engine::Collider& other, bool isCollision);

    Engine::Ref<Engine::RigidBody> m_rigidBody2d;
    Engine::Ref<Engine::Collider> m_thisCollider;
};

/// Makes a collider listener answer a tap as if its collider had been touched.
class LaunchGameEventListenerWithCollider2DOnTap : public Engine::Behaviour, public Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<LaunchGameEventListenerWithCollider2DOnTap>& type);

    LaunchGameEventListenerWithCollider2DOnTap() { allowTouch = true; }

    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    Engine::Ref<GameEventListenerWithCollider2D> gameEventListener;  ///< by default its object's
    bool allowLongTouchPass = true;
};

}  // namespace QY::Modular
