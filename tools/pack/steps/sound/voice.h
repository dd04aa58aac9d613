#pragma once

#include <string_view>

#include "pack/steps/sound/samples.h"

namespace Pack::Sound {

/// Sings wordless syllables such as "ha7 ha4 , u0>12--" in one of the voices (`who`: bird, mouse, child, grownup,
/// bear). A syllable is letters, then pitches in semitones joined by ">", then a "-" for each extra beat or a "." to
/// cut it short; a lone "," is a rest. Throws `std::runtime_error` for anything else.
Samples Sing(std::string_view syllables, std::string_view who);

}  // namespace Pack::Sound
