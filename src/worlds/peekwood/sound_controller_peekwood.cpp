/*
 * Turns sound requests into SoundManager calls and keeps a list that ties a one-shot to the guid
 * of the object that asked for it. A stop request looks up that guid, while loops stay out of the
 * list and are stopped by name. Finished records are dropped during stop requests and on scene
 * loads. The listeners at the end unpack an event's untyped arguments into typed responses.
 */
#include "worlds/peekwood/sound_controller_peekwood.h"

#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::Modular::Identifier;

namespace PEEKWOOD {

namespace {
constexpr float kStopFadeSeconds = 0.8f;
constexpr float kLoopPitch = 1;
constexpr float kLoopSmoothing = 0.5f;
}  // namespace

void SoundControllerPeekwood::Describe(Type<SoundControllerPeekwood>& type) {
    type.Operation("PlaySoundFromEvent", &SoundControllerPeekwood::PlaySoundFromEvent);
    type.Operation("StopSoundFromEvent", &SoundControllerPeekwood::StopSoundFromEvent);
    type.Operation("PlayLoopSoundFromEvent", &SoundControllerPeekwood::PlayLoopSoundFromEvent);
    type.Operation("StopLoopSoundFromEvent", &SoundControllerPeekwood::StopLoopSoundFromEvent);
}
ENGINE_REGISTER(SoundControllerPeekwood);

void SoundControllerPeekwood::Wake() {
    QY::ScenesManager::OnSceneLoaded().Add(this, &SoundControllerPeekwood::CleanSoundsList);
}

// Unsubscribes so that a later scene load does not call into a destroyed controller.
void SoundControllerPeekwood::OnDestroy() { QY::ScenesManager::OnSceneLoaded().Remove(this); }

// The null check comes first, because the other two tests read through the sound.
bool SoundControllerPeekwood::IsOver(const SMSoundWithGUID& record) {
    return !record.smSound || !record.smSound->Source || !record.smSound->IsValid;
}

void SoundControllerPeekwood::PlaySoundFromEvent(Identifier guid, std::string name, bool fromGlobals,
                                                 bool replaceToOgg) {
    const SoundRef sound = QY::SoundManager::PlaySound(name, fromGlobals, replaceToOgg);
    if (!sound || !sound->IsValid) return Log::Error("sound {} not played", name);
    // Keeps at most one record per guid, so a caller has to stop before it plays again, as
    // SoundPlayerPKW::PlaySound does: the stop removes the old record and makes room for this one.
    for (const SMSoundWithGUID& record : m_identifiedSoundsList)
        if (record.guid == guid) return;
    m_identifiedSoundsList.push_back({guid, sound});
}

void SoundControllerPeekwood::StopSoundFromEvent(Identifier guid, std::string /*name*/) {
    // Walks backwards so that erasing an entry leaves the indices still to be visited unchanged.
    // Finished records met on the way are swept out whoever they belong to, and the walk ends at
    // the first live record of this guid.
    for (size_t i = m_identifiedSoundsList.size(); i-- > 0;) {
        const SMSoundWithGUID record = m_identifiedSoundsList[i];
        if (IsOver(record)) {
            m_identifiedSoundsList.erase(m_identifiedSoundsList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (record.guid != guid) continue;
        record.smSound->Stop(false, kStopFadeSeconds);
        m_identifiedSoundsList.erase(m_identifiedSoundsList.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void SoundControllerPeekwood::CleanSoundsList(const std::string& /*sceneName*/) {
    std::erase_if(m_identifiedSoundsList, IsOver);
}

void SoundControllerPeekwood::PlayLoopSoundFromEvent(std::string name, float startingVolume, bool replaceToOGG) {
    QY::SoundManager::PlayLoopSound(name, startingVolume, kLoopPitch, kLoopSmoothing, true, replaceToOGG);
}

void SoundControllerPeekwood::StopLoopSoundFromEvent(std::string name) {
    if (const Ref<QY::SoundManager> manager = QY::SoundManager::Instance()) manager->StopLoopSound(name);
}

namespace {

template <class... Args>
void Forward(const Event<Args...>& response, const std::vector<std::any>& list) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        response.Invoke(std::any_cast<Args>(list.at(I))...);
    }(std::index_sequence_for<Args...>{});
}

}  // namespace

void StopSoundEventPeekwoodListener::Describe(Type<StopSoundEventPeekwoodListener>& type) {
    type.Base<GameEventParameterizableListener>();
    type.Field("Response", &StopSoundEventPeekwoodListener::Response);
}
ENGINE_REGISTER(StopSoundEventPeekwoodListener);

void StopSoundEventPeekwoodListener::OnEventRaised(const std::vector<std::any>& list) {
    Forward(Response, list);
    // Comes after the response, so a listener with this flag set still handles one event before it
    // leaves.
    if (unregisterAfterPlaying) Unregister();
}

void StopLoopSoundEventPeekwoodListener::Describe(Type<StopLoopSoundEventPeekwoodListener>& type) {
    type.Base<GameEventParameterizableListener>();
    type.Field("Response", &StopLoopSoundEventPeekwoodListener::Response);
}
ENGINE_REGISTER(StopLoopSoundEventPeekwoodListener);

void StopLoopSoundEventPeekwoodListener::OnEventRaised(const std::vector<std::any>& list) {
    Forward(Response, list);
    if (unregisterAfterPlaying) Unregister();
}

}  // namespace PEEKWOOD
