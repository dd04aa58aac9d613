#pragma once

#include "engine/scene/behaviour.h"
#include "framework/modular/listener_list.h"

namespace QY::Modular {

class GameEventListener;

/// A signal kept as a data asset, by which objects of different scenes and templates talk.
class GameEvent : public ListenerList<GameEventListener> {
public:
    static void Describe(Engine::Type<GameEvent>& type);

    /// The listeners answer in the order in which they registered.
    void Raise();
};

/// Answers a game event with the calls bound to `Response`.
class GameEventListener : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameEventListener>& type);

    void Register();
    void Unregister();
    void OnEventRaised();
    /// Lets data chain one event into another.
    void InvokeAnotherGameEventResponse(Engine::AssetRef<GameEvent> otherEvent);

    Engine::AssetRef<GameEvent> Event;
    bool RegisterOnEnabled = true;
    bool unregisterOnDisable = true;
    bool unregisterAfterPlaying = false;
    Engine::Event<> Response;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Unregister(); }

    bool m_registered = false;
};

/// Raises a game event when data asks it to, after a delay if it has one.
class GameEventRaiser : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameEventRaiser>& type);

    void Raise();

    Engine::AssetRef<GameEvent> gameEvent;
    float delay = 0;  ///< seconds of game time
};

}  // namespace QY::Modular
