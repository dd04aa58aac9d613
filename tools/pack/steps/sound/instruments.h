#pragma once

#include <string_view>

namespace Pack::Sound {

/// The General MIDI program, from 0, of a name such as "music_box". Throws `std::runtime_error` for an unknown one.
int InstrumentProgram(std::string_view name);

/// The key of a drum such as "claves" on the percussion channel. Throws likewise.
int DrumKey(std::string_view name);

}  // namespace Pack::Sound
