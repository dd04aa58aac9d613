#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "pack/step.h"
#include "pack/steps/sound/midi_file.h"
#include "pack/steps/sound/samples.h"

namespace Pack::Sound {

/// Something that abc2midi complained of.
struct ScoreError : std::runtime_error {
    ScoreError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

/// The outside programs that make sound: abc2midi, FluidSynth and SoX.
class Studio {
public:
    explicit Studio(Job& job) : m_job(job) {}

    /// Throws `ScoreError`, for warnings too: a bar of the wrong length throws a tune out of step.
    MidiFile Compile(std::string_view abc);
    /// Stereo, with the ring of the last notes.
    Samples Perform(std::string_view midi, bool reverb, int rate = kRate);

    /// Runs SoX effects over the samples.
    Samples Process(std::span<const float> samples, std::string_view effects);
    /// Runs SoX effects that start with "synth".
    Samples Synthesize(std::string_view effects);

    /// Encodes the samples and emits them as the job's sound asset `part`.
    void EmitClip(std::string_view part, std::span<const float> samples, int channels, bool loops = false);
    void DrawSpectrogram(std::span<const float> samples, const std::filesystem::path& png);

private:
    std::vector<std::string> SoxReading(std::span<const float> samples, int channels);
    Samples RunSox(std::vector<std::string> command, std::string_view effects);

    Job& m_job;
};

}  // namespace Pack::Sound
