/*
 * Turns the untyped value list of a raised event into a typed call on `Response`, then lets a
 * listener marked for it unregister itself. Both listeners share one unpacking helper. Identifiers
 * are numbered from a counter kept in the engine's state.
 */
#include "framework/sound/sound_event_listeners.h"

using namespace Engine;

namespace QY::Modular {
namespace {

struct IdentifierCount {
    std::int64_t given = 0;
};

template <class... Args>
void InvokeWithList(const Event<Args...>& response, const std::vector<std::any>& list) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        response.Invoke(std::any_cast<Args>(list.at(I))...);
    }(std::index_sequence_for<Args...>{});
}

}  // namespace

void Identifier::Describe(Type<Identifier>& type) {
    type.Field("high", &Identifier::high);
    type.Field("low", &Identifier::low);
}

// Increments before reading, so the first call gives low 1, while high stays 0.
Identifier Identifier::New() { return {.low = ++State<IdentifierCount>().given}; }

void PlayLoopSoundEventListener::Describe(Type<PlayLoopSoundEventListener>& type) {
    type.Base<GameEventParameterizableListener>();
    type.Field("Response", &PlayLoopSoundEventListener::Response);
}
ENGINE_REGISTER(PlayLoopSoundEventListener);

void PlayLoopSoundEventListener::OnEventRaised(const std::vector<std::any>& list) {
    InvokeWithList(Response, list);
    if (unregisterAfterPlaying) Unregister();
}

void PlaySoundEventPeekwoodListener::Describe(Type<PlaySoundEventPeekwoodListener>& type) {
    type.Base<GameEventParameterizableListener>();
    type.Field("Response", &PlaySoundEventPeekwoodListener::Response);
}
ENGINE_REGISTER(PlaySoundEventPeekwoodListener);

void PlaySoundEventPeekwoodListener::OnEventRaised(const std::vector<std::any>& list) {
    InvokeWithList(Response, list);
    if (unregisterAfterPlaying) Unregister();
}

}  // namespace QY::Modular
