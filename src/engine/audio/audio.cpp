/*
 * Sets and answers what concerns all sound through the one Mixer service, which holds the pause
 * flag, the play counts and the recording.
 */
#include "engine/audio/audio.h"

#include "engine/audio/detail/mixer.h"

namespace Engine::Audio {

void SetListenerPaused(bool paused) { Service::Get<Mixer>().listenerPaused = paused; }
bool IsListenerPaused() { return Service::Get<Mixer>().listenerPaused; }

int TimesPlayed(std::string_view clipName) {
    const auto& plays = Service::Get<Mixer>().plays;
    const auto found = plays.find(Mixer::KeyOf(clipName));
    return found == plays.end() ? 0 : found->second;
}

bool IsPlaying(std::string_view clipName) { return Service::Get<Mixer>().IsPlaying(clipName); }

std::vector<std::string> PlayedNames() {
    std::vector<std::string> names;
    for (const auto& [name, count] : Service::Get<Mixer>().plays) names.push_back(name);
    return names;
}

std::string_view ClipNameOf(std::string_view path) {
    // Without a slash, rfind gives npos and adding 1 wraps it to 0, which keeps the whole path.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

void StartRecording() { Service::Get<Mixer>().StartRecording(); }
// Leaves the buffer empty, so that the next call starts where this one ended.
std::vector<float> TakeRecording() { return std::exchange(Service::Get<Mixer>().recording, {}); }

}  // namespace Engine::Audio
