#pragma once

#include <span>
#include <string>

#include "pack/steps/sound/samples.h"

namespace Pack::Sound {

/// What a sound is made for, which decides the house rules that it keeps.
enum class Kind {
    Answer,  ///< a sound that does not loop: most answer a touch, and must start at once
    Loop,    ///< an engine, a sizzle, an ambiance: heard for long, under everything else
    Tune,
};

/// The figures that the packer takes of every sound that it writes.
struct Measures {
    float loudness = 0;       ///< as `Loudness` hears the loudest 100 ms (3 s for a tune)
    float lowShare = 0;       ///< of the energy, below 150 Hz
    float highShare = 0;      ///< of the energy, above 6 kHz
    float speakerLossDb = 0;  ///< how much quieter it sounds through a tablet's small speaker
    double leadSeconds = 0;   ///< of silence before it starts
};

/// `mono`, at `kRate`.
Measures Measure(std::span<const float> mono, Kind kind);

/// The house rules, with their numbers (docs/content.md gives the reasons).
struct HouseRules {
    static constexpr float kLowestHertz = 150;    ///< what a small speaker barely plays
    static constexpr float kHighestHertz = 6000;  ///< what is shrill
    static constexpr float kMostLowShare = 0.5f;
    static constexpr float kMostHighShare = 0.25f;
    static constexpr float kMostSpeakerLossDb = 6;
    static constexpr float kSpeakerLowHertz = 300;  ///< a tablet's speaker, as a band-pass
    static constexpr float kSpeakerHighHertz = 8000;
    static constexpr float kFarthestFromKindDb = 6;  ///< from the median loudness of the sound's kind
    /// Answers are levelled to their median; loops are levelled louder, and most are then turned down to stay
    /// under the taps, to a median of -26.4 dB.
    static constexpr float kLoopMedianLoudness = 0.048f;
    static constexpr double kLongestLeadSeconds = 0.03;
    static constexpr float kSilentBelowPeak = 0.01f;  ///< 40 dB under the peak counts as silence
};

/// The first rule that a sound of `kind` breaks, said with its figure; empty when it keeps them all. `kindLoudness`
/// is the median loudness of its kind.
std::string BrokenRule(const Measures& measures, Kind kind, float kindLoudness);

}  // namespace Pack::Sound
