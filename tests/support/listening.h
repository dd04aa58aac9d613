#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio.h"

namespace Testing {

/// The left channel of what has been mixed since `Audio::StartRecording`, or since the last of these was made.
struct Heard {
    Heard() {
        const std::vector<float> stereo = Engine::Audio::TakeRecording();
        for (std::size_t i = 0; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
    }

    float Level() const {
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        return static_cast<float>(std::sqrt(energy / samples.size()));
    }

    /// Of a pure tone.
    float Hertz() const {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(rises) * Engine::Audio::kRecordingRate / samples.size();
    }

    /// A click is a step much larger than the sound's own.
    float LargestStep() const {
        float largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return largest;
    }

    std::vector<float> samples;
};

}  // namespace Testing
