/*
 * Hands a list of values to the registered listeners, each of which joins and leaves the event
 * through a flag that absorbs repeated calls.
 */
#include "framework/modular/game_event_parameterizable.h"

using namespace Engine;

namespace QY::Modular {

ENGINE_REGISTER(GameEventParameterizable);

void GameEventParameterizable::Raise(const std::vector<std::any>& list) {
    ForEachLastToFirst([&](Ref<GameEventParameterizableListener> listener) {
        // Each listener has a guard of its own, rather than one around the whole walk.
        if (listener) Guarded(*listener, [&] { listener->OnEventRaised(list); });
    });
}

void GameEventParameterizableListener::Describe(Type<GameEventParameterizableListener>& type) {
    using Self = GameEventParameterizableListener;
    type.Field("Event", &Self::Event).Required();
    type.Field("registerOnEnabled", &Self::registerOnEnabled);
    type.Field("unregisterAfterPlaying", &Self::unregisterAfterPlaying);
    type.Operation("Register", &Self::Register);
    type.Operation("Unregister", &Self::Unregister);
}

void GameEventParameterizableListener::OnEnable() {
    if (registerOnEnabled) Register();
}

void GameEventParameterizableListener::Register() {
    // Event is tested first, so without one the flag stays false and a later call can still
    // register.
    if (Event && !std::exchange(m_registered, true)) Event->RegisterListener(this);
}

void GameEventParameterizableListener::Unregister() {
    if (std::exchange(m_registered, false) && Event) Event->UnregisterListener(this);
}

}  // namespace QY::Modular
