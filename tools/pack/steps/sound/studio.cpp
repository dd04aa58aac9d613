/*
 * Runs the command-line tools that make and change sound: abc2midi, FluidSynth and SoX. Data
 * travels to and from them in scratch files, samples as raw 32-bit floats. Compile and Perform
 * take a tune from ABC text to MIDI to samples, Process and Synthesize share RunSox, and EmitClip
 * and DrawSpectrogram end the path with a packed clip or a picture. SoX command lines grow in a
 * fixed order of input, output and effects, each helper appending its part.
 */
#include "pack/steps/sound/studio.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>

#include "pack/steps/sound/words.h"

namespace Pack::Sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kVorbisQuality = "4";
/// Vorbis does not keep a file's two ends in step, so a loop comes out with a faint tick at its seam. A short loop
/// repeats it often, and is kept lossless instead (at about two and a half times the size).
constexpr double kLosslessLoopSeconds = 3;
constexpr float kHeadroom = 0.25f;  ///< SoX clips at 1, and its effects may add gain

std::string WriteScratch(Job& job, std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = job.ScratchFile(name);
    // The flush is part of the test, so that a full disk shows here and not as a cut-off file in
    // the tool that reads it.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) job.Fail(0, "cannot write " + path.string());
    return path.string();
}

Samples ReadSamples(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

void AddRawFile(std::vector<std::string>& command, const std::string& path, int channels) {
    // Raw files have no header, so SoX has to be told type, rate and channels, and these options
    // must stand before the path they describe.
    command.insert(command.end(), {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(channels), path});
}

/// "-R" makes SoX repeat its noise and its Ogg serial numbers from run to run.
std::vector<std::string> SoxCommand() { return {"sox", "-R", "-V1"}; }

}  // namespace

MidiFile Studio::Compile(std::string_view abc) {
    static const std::regex kComplaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
    const std::string midi = m_job.ScratchFile("score.mid");
    const std::string report = m_job.Run({"abc2midi", WriteScratch(m_job, "score.abc", abc), "-o", midi});
    if (std::smatch match; std::regex_search(report, match, kComplaint))
        throw ScoreError(std::stoi(match[1]), match[2]);
    return MidiFile(ReadFile(midi));
}

Samples Studio::Perform(std::string_view midi, bool reverb, int rate) {
    const std::string output = m_job.ScratchFile("performance.raw");
    // The empty configuration file keeps a machine's own FluidSynth settings out of the result.
    // The samples come back as interleaved stereo, which ToMono can join.
    m_job.Run({"fluidsynth", "-niq",
               "-f",         "/dev/null",
               "-C0",        reverb ? "-R1" : "-R0",
               "-o",         "synth.lock-memory=0",
               "-o",         "synth.reverb.room-size=0.45",
               "-r",         std::to_string(rate),
               "-O",         "float",
               "-T",         "raw",
               "-F",         output,
               kSoundFont,   WriteScratch(m_job, "performance.mid", midi)});
    return ReadSamples(output);
}

Samples Studio::Process(std::span<const float> samples, std::string_view effects) {
    Samples quiet(samples.begin(), samples.end());
    // The old level is not restored afterwards, so callers have to level the result again. A peak
    // of 0.5 is halved, and effects may then add a fourfold gain before SoX clips. Silence is left
    // alone, which avoids a division by zero.
    if (const float peak = Peak(quiet); peak > 0) Scale(quiet, kHeadroom / peak);
    return RunSox(SoxReading(quiet, 1), effects);
}

Samples Studio::Synthesize(std::string_view effects) {
    std::vector<std::string> command = SoxCommand();
    command.insert(command.end(), {"-r", std::to_string(kRate), "-n"});
    return RunSox(std::move(command), effects);
}

void Studio::EmitClip(std::string_view part, std::span<const float> samples, int channels, bool loops) {
    const double seconds = double(samples.size()) / channels / kRate;
    // In stereo, 264600 floats are exactly 3 s, so such a loop still counts as short. The file's
    // ending tells SoX which format to write.
    const bool lossless = loops && seconds <= kLosslessLoopSeconds;
    const std::string clip = m_job.ScratchFile(lossless ? "clip.flac" : "clip.ogg");
    std::vector<std::string> command = SoxReading(samples, channels);
    if (lossless) {
        command.insert(command.end(), {"-D", "-b", "16", clip});  // undithered, so that every turn is the same
    } else {
        command.insert(command.end(), {"-C", kVorbisQuality, clip});
    }
    m_job.Run(command);

    Engine::Value data;
    data.Set("seconds", seconds);
    m_job.Emit("sound", part, std::move(data), ReadFile(clip));
}

void Studio::DrawSpectrogram(std::span<const float> samples, const std::filesystem::path& png) {
    std::vector<std::string> command = SoxReading(samples, 1);
    // Here "-n" stands in the output's place, as only the picture is wanted. Resampling to 16 kHz
    // puts the top of the picture at 8 kHz.
    command.insert(command.end(), {"-n", "rate", "16k", "spectrogram", "-x", "1800", "-z", "70", "-o", png.string()});
    m_job.Run(command);
}

std::vector<std::string> Studio::SoxReading(std::span<const float> samples, int channels) {
    const std::string_view bytes(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    std::vector<std::string> command = SoxCommand();
    AddRawFile(command, WriteScratch(m_job, "input.raw", bytes), channels);
    return command;
}

/// The closing "trim" keeps an endless "synth" from filling the disk.
Samples Studio::RunSox(std::vector<std::string> command, std::string_view effects) {
    const std::string output = m_job.ScratchFile("output.raw");
    AddRawFile(command, output, 1);
    // SoX expects the output before the effects, and these are split into words so that each
    // reaches it as an argument of its own.
    std::ranges::copy(Words(fmt::format("{} trim 0 120", effects)), std::back_inserter(command));
    m_job.Run(command);
    return ReadSamples(output);
}

}  // namespace Pack::Sound
