/*
 * Passes a raise from a GameEventRaiser, or from another listener's response, through the event
 * asset to its registered listeners, which then invoke their own Response. A listener's
 * m_registered flag ties its enabling, disabling and destruction together, so that it leaves the
 * event once for each time it joined.
 */
#include "framework/modular/game_event.h"

using namespace Engine;

namespace QY::Modular {

void GameEvent::Describe(Type<GameEvent>& type) {
    type.Operation("Raise", &GameEvent::Raise);
    type.Operation("RemoveAllListeners", &GameEvent::RemoveAllListeners);
}
ENGINE_REGISTER(GameEvent);

void GameEvent::Raise() {
    // The list lies reversed during the walk, so a listener that registers meanwhile answers first the next time.
    std::ranges::reverse(listeners);
    // With A, B and C registered, the list now reads C, B, A, and the walk from its end meets A
    // first. A null entry is logged and the walk goes on.
    ForEachLastToFirst([](Ref<GameEventListener> listener) {
        if (!listener) return Log::Error("listener is null");
        listener->OnEventRaised();
    });
    std::ranges::reverse(listeners);
}

void GameEventListener::Describe(Type<GameEventListener>& type) {
    type.Field("Event", &GameEventListener::Event).Required();
    type.Field("RegisterOnEnabled", &GameEventListener::RegisterOnEnabled);
    type.Field("unregisterOnDisable", &GameEventListener::unregisterOnDisable);
    type.Field("unregisterAfterPlaying", &GameEventListener::unregisterAfterPlaying);
    type.Field("Response", &GameEventListener::Response);
    type.Operation("Register", &GameEventListener::Register);
    type.Operation("Unregister", &GameEventListener::Unregister);
    type.Operation("OnEventRaised", &GameEventListener::OnEventRaised);
    type.Operation("InvokeAnotherGameEventResponse", &GameEventListener::InvokeAnotherGameEventResponse);
}
ENGINE_REGISTER(GameEventListener);

void GameEventListener::OnEnable() {
    // The flag matters when unregisterOnDisable is off: the listener is then still registered when
    // it is enabled again.
    if (!m_registered && RegisterOnEnabled) Register();
}

void GameEventListener::OnDisable() {
    if (unregisterOnDisable) Unregister();
}

void GameEventListener::Register() {
    if (!Event) return;
    Event->RegisterListener(this);
    m_registered = true;
}

void GameEventListener::Unregister() {
    // Clearing the flag first makes a second call harmless, as when OnDestroy follows OnDisable.
    if (std::exchange(m_registered, false) && Event) Event->UnregisterListener(this);
}

void GameEventListener::OnEventRaised() {
    Response.Invoke();
    // Being enabled again registers it anew if RegisterOnEnabled is set.
    if (unregisterAfterPlaying) Unregister();
}

void GameEventListener::InvokeAnotherGameEventResponse(AssetRef<GameEvent> otherEvent) {
    if (otherEvent) otherEvent->Raise();
}

void GameEventRaiser::Describe(Type<GameEventRaiser>& type) {
    type.Field("gameEvent", &GameEventRaiser::gameEvent);
    type.Field("delay", &GameEventRaiser::delay);
    type.Operation("Raise", &GameEventRaiser::Raise);
}
ENGINE_REGISTER(GameEventRaiser);

void GameEventRaiser::Raise() {
    if (delay <= 0 && gameEvent) return gameEvent->Raise();
    // The event is looked up when the delay has passed, so one assigned or changed in the meantime
    // is the one raised.
    CallAfter(delay, [this] {
        if (gameEvent) gameEvent->Raise();
    });
}

}  // namespace QY::Modular
