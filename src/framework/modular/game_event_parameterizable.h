#pragma once

#include <any>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/listener_list.h"

namespace QY::Modular {

class GameEventParameterizableListener;

/// A game event that carries a list of values. The last listener to register answers first.
class GameEventParameterizable : public ListenerList<GameEventParameterizableListener> {
public:
    void Raise(const std::vector<std::any>& list);
};

/// The base of the listeners of such an event: each reads the values that it expects.
class GameEventParameterizableListener : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameEventParameterizableListener>& type);

    void Register();
    void Unregister();
    virtual void OnEventRaised(const std::vector<std::any>& list) = 0;

    Engine::AssetRef<GameEventParameterizable> Event;
    bool registerOnEnabled = true;
    bool unregisterAfterPlaying = false;  ///< for the derived class to honour

protected:
    void OnEnable() override;
    void OnDisable() override { Unregister(); }

private:
    bool m_registered = false;
};

}  // namespace QY::Modular
