#pragma once

#include "pack/steps/sound/recipe.h"
#include "pack/steps/sound/samples.h"

namespace Pack::Sound {

/// The recipe's tone or noise at an even loudness.
Samples Oscillate(const Recipe& recipe, std::size_t count);

/// The same as a loop whose end meets its start.
Samples OscillateInLoop(const Recipe& recipe, std::size_t period);

/// Makes a loop of a steady sound that runs `kCrossFadeSeconds` longer than the period.
Samples CloseLoop(Samples samples, std::size_t period);
inline constexpr double kCrossFadeSeconds = 0.1;

/// The nearest rate that fits a loop a whole number of times.
float FitToLoop(float hertz, std::size_t period);

void ApplyShape(Samples& samples, Shape shape);

}  // namespace Pack::Sound
