#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What holds for all sound. On screen it goes to the default device, if there is one and the setting `audio` is not
/// "off". Heard or not, a sound lasts its length, counted in frames.
namespace Engine::Audio {

/// Holds every source that does not ignore the listener's pause.
void SetListenerPaused(bool paused);
bool IsListenerPaused();

/// How often a clip of this name has started in this run. Case, folders and a file ending make no difference.
int TimesPlayed(std::string_view clipName);
/// Whether a source is playing a clip of this name now.
bool IsPlaying(std::string_view clipName);
/// The names of the clips started in this run, in lower case and in order of the alphabet.
std::vector<std::string> PlayedNames();

/// A path without its folders and from its first dot on: "VOX/hello.mp3" gives "hello", the name of that clip.
std::string_view ClipNameOf(std::string_view path);

inline constexpr int kRecordingRate = 44100;  ///< samples a second and channel

/// For tests: from now on the mix goes to a loopback device, a frame's worth each frame.
void StartRecording();
/// What has been mixed since the last call, left and right in turn.
std::vector<float> TakeRecording();

}  // namespace Engine::Audio
