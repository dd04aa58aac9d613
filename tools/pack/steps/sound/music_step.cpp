// Packs music/*.abc: a tune, balanced and levelled, as a loop without a seam.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "pack/step.h"
#include "pack/steps/sound/measures.h"
#include "pack/steps/sound/score.h"
#include "pack/steps/sound/studio.h"

namespace Pack::Sound {
namespace {

constexpr double kShortestSeconds = 30;
/// Measured as the ear does, this puts a tune a few dB under the taps and the voices, which must be heard over it.
constexpr float kMusicLoudness = 0.05f;
constexpr float kLoudnessSeconds = 3;
constexpr float kCeiling = 0.6f;
constexpr int kSketchRate = 11025;  ///< enough to tell how loud a part is

// How loud each part is beside the melody.
constexpr float kSecondVoiceShare = 0.6f;
constexpr float kBassShare = 0.36f;
constexpr float kChordShare = 0.45f;
constexpr float kDrumShare = 0.22f;

MidiFile Compile(Job& job, const Score& score, std::size_t pass) {
    try {
        return Studio(job).Compile(score.AbcOfPass(pass));
    } catch (const ScoreError& error) {
        job.Fail(score.SourceLine(error.line), error.what());
    }
}

/// abc2midi gives a channel to each voice in turn, then one to the bass and one to the chords.
MidiFile::Gains SharesOf(Job& job, const MidiFile& midi) {
    std::set<int> channels = midi.Channels();
    MidiFile::Gains shares{};
    if (channels.erase(MidiFile::kDrumChannel)) shares[MidiFile::kDrumChannel] = kDrumShare;
    if (channels.size() < 3)
        job.Fail(0, "a tune needs a melody with chord names, such as \"C\" or \"G7\", in its bars");
    for (const int channel : channels) shares[channel] = kSecondVoiceShare;
    shares[*channels.begin()] = 1;
    shares[*channels.rbegin()] = kChordShare;
    shares[*std::next(channels.rbegin())] = kBassShare;
    return shares;
}

float LoudnessOfChannel(Studio& studio, const MidiFile& midi, int channel) {
    MidiFile::Gains solo{};
    solo[channel] = 1;
    return Loudness(ToMono(studio.Perform(midi.WithGains(solo), false, kSketchRate)), kLoudnessSeconds, kSketchRate);
}

/// Instruments differ widely in loudness, so each part is measured alone and then turned down to its share.
Samples PerformBalanced(Job& job, const MidiFile& midi) {
    Studio studio(job);
    MidiFile::Gains gains = SharesOf(job, midi);
    for (const int channel : midi.Channels()) {
        const float loudness = LoudnessOfChannel(studio, midi, channel);
        if (loudness < 1e-5f) job.Fail(0, "a part is silent: its notes are beyond its instrument's range");
        gains[channel] /= loudness;
    }
    const float most = std::ranges::max(gains);
    for (float& gain : gains) gain /= most;

    Samples stereo = studio.Perform(midi.WithGains(gains), true);
    Scale(stereo, LevellingGain(stereo, Loudness(ToMono(stereo), kLoudnessSeconds), kMusicLoudness, kCeiling));
    return stereo;
}

/// Stereo. The ring of the last bar sounds on under the first.
Samples RenderTune(Job& job) {
    const Score score(job);
    Samples tune;
    double seconds = 0;
    for (std::size_t pass = 0; pass < score.PassCount(); ++pass) {
        const MidiFile midi = Compile(job, score, pass);
        if (const double bars = midi.Quarters() / score.QuartersPerBar(); bars != std::round(bars)) {
            job.Fail(0, fmt::format("the tune is {} bars long: it would stumble where it starts again", bars));
        }
        MixInto(tune, PerformBalanced(job, midi), 2 * SampleCount(seconds));
        seconds += midi.Seconds();
    }
    if (seconds < kShortestSeconds) {
        job.Fail(0, fmt::format("the tune lasts {:.1f} s, less than 30: add bars, or a second instrument to %%melody",
                                seconds));
    }
    Samples loop = Fold(tune, 2 * SampleCount(seconds));
    RemoveOffset(loop, 2);
    const Measures measures = Measure(ToMono(loop), Kind::Tune);
    if (const std::string broken = BrokenRule(measures, Kind::Tune, kMusicLoudness); !broken.empty())
        job.Fail(0, broken);
    return loop;
}

void PackTune(Job& job) { Studio(job).EmitClip("", RenderTune(job), 2, true); }

void PreviewTune(Job& job, const std::filesystem::path& png) {
    Studio(job).DrawSpectrogram(ToMono(RenderTune(job)), png);
}

const StepRegistration kStep({.folder = "music", .endings = {".abc"}, .pack = PackTune, .preview = PreviewTune});

}  // namespace
}  // namespace Pack::Sound
