/*
 * Measures a finished sound and tells whether it keeps the house rules. The measuring takes its
 * loudness, the share of energy in the low and high bands, what a small speaker would lose of it
 * and the silence before it starts. The judging compares these with the limits in a fixed order
 * and words the first broken rule as advice.
 */
#include "pack/steps/sound/measures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace Pack::Sound {
namespace {

// Must stay a power of two for the transform.
constexpr std::size_t kFrame = 2048;  ///< about 21 Hz a bin
constexpr float kAnswerWindowSeconds = 0.1f;
constexpr float kTuneWindowSeconds = 3;
// The square root of two, which gives a two-pole filter the flattest pass band.
constexpr float kButterworthDamping = 1.41421356f;

/// An in-place radix-2 transform; `values.size()` is a power of two.
void Transform(std::vector<std::complex<float>>& values) {
    const std::size_t count = values.size();
    // Puts the values in bit-reversed order, with `j` as the mirror of `i`. Of eight values, 1
    // (001) changes places with 4 (100); the test `i < j` swaps each pair once and not back again.
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Joins neighbouring transforms into ones of twice the length, until one spans all the values.
    // The frame of 2048 takes eleven rounds.
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const std::complex<float> turn = std::polar(1.0f, static_cast<float>(-kTurn / length));
        for (std::size_t start = 0; start < count; start += length) {
            std::complex<float> twiddle = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<float> even = values[start + k];
                const std::complex<float> odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

struct Bands {
    double low = 0;
    double high = 0;
    double all = 0;
};

/// The energy of half-overlapping windowed frames, summed by band.
Bands BandEnergies(std::span<const float> mono) {
    const auto lowBins = static_cast<std::size_t>(HouseRules::kLowestHertz * kFrame / kRate);
    const auto highBins = static_cast<std::size_t>(HouseRules::kHighestHertz * kFrame / kRate);
    std::vector<float> window(kFrame);
    // A Hann window, 0 at the start and 1 in the middle. It fades the frame's edges, whose jumps
    // would otherwise spread energy over all bins, and two of them half a frame apart add up to
    // one.
    for (std::size_t i = 0; i < kFrame; ++i) window[i] = 0.5f - 0.5f * std::cos(static_cast<float>(kTurn * i / kFrame));

    Bands bands;
    std::vector<std::complex<float>> frame(kFrame);
    // The first frame is taken even from a very short sound, with zeros after its end. Later ones
    // go on until the end is covered: 3000 samples need frames at 0 and 1024, as the second
    // reaches past the last sample.
    for (std::size_t start = 0; start == 0 || start + kFrame / 2 < mono.size(); start += kFrame / 2) {
        for (std::size_t i = 0; i < kFrame; ++i) frame[i] = start + i < mono.size() ? mono[start + i] * window[i] : 0;
        Transform(frame);
        // Bin 0 is a constant offset, not sound, and is left out. For real input the upper half
        // only mirrors the lower.
        for (std::size_t bin = 1; bin < kFrame / 2; ++bin) {
            const double energy = std::norm(frame[bin]);
            bands.all += energy;
            if (bin <= lowBins) bands.low += energy;
            if (bin >= highBins) bands.high += energy;
        }
    }
    return bands;
}

/// What comes out of a small speaker: two poles at each edge of its band.
Samples ThroughSmallSpeaker(std::span<const float> mono) {
    SweptFilter highPass;
    SweptFilter lowPass;
    Samples heard(mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // The filters keep their state from sample to sample, so the samples must go through in
        // order, each through the high-pass before the low-pass.
        highPass.Feed(mono[i], HouseRules::kSpeakerLowHertz, kButterworthDamping);
        lowPass.Feed(highPass.High(), HouseRules::kSpeakerHighHertz, kButterworthDamping);
        heard[i] = lowPass.Low();
    }
    return heard;
}

// For amplitudes, not energies: twice the ratio is about 6 dB more, and half is about 6 dB less.
float Decibels(float ratio) { return 20 * std::log10(ratio); }

}  // namespace

Measures Measure(std::span<const float> mono, Kind kind) {
    const float window = kind == Kind::Tune ? kTuneWindowSeconds : kAnswerWindowSeconds;
    Measures measures;
    measures.loudness = Loudness(mono, window);

    const Bands bands = BandEnergies(mono);
    // Silence has no energy to divide by, so its shares keep their initial values.
    if (bands.all > 0) {
        measures.lowShare = static_cast<float>(bands.low / bands.all);
        measures.highShare = static_cast<float>(bands.high / bands.all);
    }
    // Both loudnesses use the same window, so only the filter makes a difference. If either is
    // zero, there is no ratio to take and the loss stays as it was.
    if (const float heard = Loudness(ThroughSmallSpeaker(mono), window); heard > 0 && measures.loudness > 0) {
        measures.speakerLossDb = Decibels(measures.loudness / heard);
    }

    // The threshold follows the sound's own peak, so a quiet sound does not count as late. In
    // complete silence no sample passes it, and the lead is the whole length.
    const float floor = Peak(mono) * HouseRules::kSilentBelowPeak;
    const auto first = std::ranges::find_if(mono, [&](float sample) { return std::abs(sample) > floor; });
    measures.leadSeconds = double(first - mono.begin()) / kRate;
    return measures;
}

// Gives an empty string if no rule is broken. `kindLoudness` must be above zero, as it is divided
// by.
std::string BrokenRule(const Measures& measures, Kind kind, float kindLoudness) {
    using Rules = HouseRules;
    // Half the loudness of its kind is about -6 dB. The sign picks the wording, the size decides
    // whether it is too far off.
    if (const float off = Decibels(measures.loudness / kindLoudness); std::abs(off) > Rules::kFarthestFromKindDb) {
        return fmt::format("it is {:.1f} dB {} than its kind, more than {:.0f}: it would {}", std::abs(off),
                           off < 0 ? "quieter" : "louder", Rules::kFarthestFromKindDb,
                           off < 0 ? "be lost under the music; raise its volume (volumes multiply through 'like')"
                                   : "startle; lower its volume");
    }
    if (measures.lowShare > Rules::kMostLowShare) {
        return fmt::format(
            "{:.0f} % of its energy is below {:.0f} Hz, more than {:.0f} %, which a small speaker "
            "cannot play: add its overtones, an octave or two up",
            100 * measures.lowShare, Rules::kLowestHertz, 100 * Rules::kMostLowShare);
    }
    if (measures.highShare > Rules::kMostHighShare) {
        return fmt::format(
            "{:.0f} % of its energy is above {:.0f} Hz, more than {:.0f} %: it is shrill; muffle it "
            "or lower it",
            100 * measures.highShare, Rules::kHighestHertz, 100 * Rules::kMostHighShare);
    }
    if (measures.speakerLossDb > Rules::kMostSpeakerLossDb) {
        return fmt::format(
            "a small speaker plays it {:.1f} dB quieter, more than {:.0f}: move its weight above "
            "{:.0f} Hz",
            measures.speakerLossDb, Rules::kMostSpeakerLossDb, Rules::kSpeakerLowHertz);
    }
    // Only an answer is held to this; a tune may begin with a rest.
    if (kind == Kind::Answer && measures.leadSeconds > Rules::kLongestLeadSeconds) {
        return fmt::format("it is silent for its first {:.0f} ms, more than {:.0f}: a touch must be answered at once",
                           1000 * measures.leadSeconds, 1000 * Rules::kLongestLeadSeconds);
    }
    return {};
}

}  // namespace Pack::Sound
