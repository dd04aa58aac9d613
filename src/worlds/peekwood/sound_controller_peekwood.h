#pragma once

#include <vector>

#include "framework/sound/sm_sound.h"
#include "framework/sound/sound_event_listeners.h"

namespace PEEKWOOD {

/// Plays the world's sounds for the objects that ask through sound events, and remembers whose one-shot is playing so
/// that the same object can stop it later. It lives under the world's manager, across scenes.
class SoundControllerPeekwood : public Engine::Behaviour {
public:
    struct SMSoundWithGUID {
        QY::Modular::Identifier guid;
        SoundRef smSound;
    };

    static void Describe(Engine::Type<SoundControllerPeekwood>& type);

    void PlaySoundFromEvent(QY::Modular::Identifier guid, std::string name, bool fromGlobals, bool replaceToOgg);
    /// Stops whatever that object has playing; the name is only what it asked for.
    void StopSoundFromEvent(QY::Modular::Identifier guid, std::string name);
    void PlayLoopSoundFromEvent(std::string name, float startingVolume, bool replaceToOGG);
    void StopLoopSoundFromEvent(std::string name);
    void CleanSoundsList(const std::string& sceneName);

    const std::vector<SMSoundWithGUID>& Records() const { return m_identifiedSoundsList; }

private:
    void Wake() override;
    void OnDestroy() override;

    static bool IsOver(const SMSoundWithGUID& record);

    std::vector<SMSoundWithGUID> m_identifiedSoundsList;
};

/// Hands an object's stop request on to `Response`.
class StopSoundEventPeekwoodListener : public QY::Modular::GameEventParameterizableListener {
public:
    static void Describe(Engine::Type<StopSoundEventPeekwoodListener>& type);
    void OnEventRaised(const std::vector<std::any>& list) override;

    Engine::Event<QY::Modular::Identifier, std::string> Response;
};

/// Hands a loop's stop request, by its bare name, on to `Response`.
class StopLoopSoundEventPeekwoodListener : public QY::Modular::GameEventParameterizableListener {
public:
    static void Describe(Engine::Type<StopLoopSoundEventPeekwoodListener>& type);
    void OnEventRaised(const std::vector<std::any>& list) override;

    Engine::Event<std::string> Response;
};

}  // namespace PEEKWOOD
