#pragma once

#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace Pack::Sound {

/// One channel, unless said otherwise, in -1..1.
using Samples = std::vector<float>;

inline constexpr int kRate = 44100;  ///< samples a second
inline constexpr double kTurn = 2 * std::numbers::pi;

std::size_t SampleCount(double seconds);
/// The factor by which a frequency grows over so many semitones.
float PitchRatio(float semitones);
/// The value at 0..1 along evenly spaced points.
float Along(std::span<const float> points, float position);

float Peak(std::span<const float> samples);
/// The RMS of the loudest stretch of `windowSeconds`, weighted as the ear does: rumble counts less, shrillness more.
float Loudness(std::span<const float> samples, float windowSeconds, int rate = kRate);
/// The gain that gives a sound the wanted loudness, or less where its peak would pass the ceiling.
float LevellingGain(std::span<const float> samples, float loudness, float wantedLoudness, float ceiling);

void Scale(Samples& samples, float gain);
/// Adds `part` from `offset` on, lengthening `mix` as needed.
void MixInto(Samples& mix, std::span<const float> part, std::size_t offset, float gain = 1);
/// Equal-power fades at both ends.
void FadeEnds(Samples& samples, double inSeconds, double outSeconds);
/// Centres a loop, or each channel of interleaved ones, on zero: an offset wastes headroom and thumps as it starts.
void RemoveOffset(Samples& samples, int channels = 1);
/// Drops what is too quiet to hear from the end.
void TrimTail(Samples& samples);
/// Plays the samples `ratio` times as fast, and so as high.
Samples Resample(std::span<const float> samples, float ratio);
Samples ToMono(std::span<const float> stereo);

/// Wraps whatever lies beyond `period` round onto the start, as it would sound were the piece played over and over.
Samples Fold(std::span<const float> samples, std::size_t period);
/// Repeats a loop up to a length.
Samples Unroll(std::span<const float> loop, std::size_t count);

/// A two-pole filter whose frequency may change with every sample.
class SweptFilter {
public:
    /// `damping` is 1/Q: small values ring.
    void Feed(float sample, float hertz, float damping);
    float Low() const { return m_low; }
    float Band() const { return m_band; }
    float High() const { return m_high; }

private:
    float m_low = 0;
    float m_band = 0;
    float m_high = 0;
    float m_lowState = 0;
    float m_bandState = 0;
};

}  // namespace Pack::Sound
