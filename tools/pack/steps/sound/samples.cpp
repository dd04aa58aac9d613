/*
 * Does the arithmetic on plain sample buffers: measuring, gain, mixing, fading, resampling and
 * looping, plus a filter. The free functions keep nothing between calls; SweptFilter does, so one
 * sound's samples have to be fed to it in order. Peak serves both TrimTail and LevellingGain,
 * which weighs it against a loudness such as Loudness measures. Positions and periods are counts
 * of samples, and SampleCount converts seconds to them.
 */
#include "pack/steps/sound/samples.h"

#include <algorithm>
#include <cmath>

namespace Pack::Sound {
namespace {

constexpr float kRumbleHertz = 120;
constexpr float kShrillHertz = 2000;
constexpr float kShrillExtra = 1.2f;
constexpr float kInaudible = 0.003f;  ///< of the peak: 50 dB down

/// One pole, towards `hertz`.
float Smoothing(float hertz, int rate) { return 1 - std::exp(static_cast<float>(-kTurn) * hertz / rate); }

// The curve passes through the samples themselves: t = 0 gives `from` and t = 1 gives `to`, while
// the outer two only bend the way between.
float CatmullRom(float before, float from, float to, float after, float t) {
    const float cubic = 3 * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (2 * before - 5 * from + 4 * to - after + t * cubic));
}

}  // namespace

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

float PitchRatio(float semitones) { return std::exp2(semitones / 12); }

float Along(std::span<const float> points, float position) {
    // Of five points, position 0.6 gives place 2.4, four tenths of the way from the third to the
    // fourth. There must be at least one point; the min below is for position 1, which has no next
    // point.
    const float place = std::clamp(position, 0.0f, 1.0f) * (points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - index);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(std::span<const float> samples, float windowSeconds, int rate) {
    const float rumbleSmoothing = Smoothing(kRumbleHertz, rate);
    const float bodySmoothing = Smoothing(kShrillHertz, rate);
    std::vector<float> window(static_cast<std::size_t>(windowSeconds * rate));
    float rumble = 0;
    float body = 0;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        rumble += (samples[i] - rumble) * rumbleSmoothing;
        body += (samples[i] - body) * bodySmoothing;
        const float heard = samples[i] - rumble + (samples[i] - body) * kShrillExtra;
        // The window is a ring: each new square replaces the one that is a full window older, so
        // energy stays the sum over the last 4410 samples for 0.1 s at 44100 Hz.
        energy += heard * heard - std::exchange(window[i % window.size()], heard * heard);
        most = std::max(most, energy);
    }
    // The divisor is the whole window even when the sound is shorter, so a 10 ms click reads well
    // below a steady tone of the same level.
    return static_cast<float>(std::sqrt(most / window.size()));
}

float LevellingGain(std::span<const float> samples, float loudness, float wantedLoudness, float ceiling) {
    // With loudness 0.04, wanted 0.16, peak 0.35 and ceiling 0.7, the gain is min(4, 2) = 2.
    // Silence gets 0 instead of a division by zero.
    return loudness > 0 ? std::min(wantedLoudness / loudness, ceiling / Peak(samples)) : 0;
}

void Scale(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& mix, std::span<const float> part, std::size_t offset, float gain) {
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * gain;
}

void FadeEnds(Samples& samples, double inSeconds, double outSeconds) {
    // Neither fade may take more than half the sound, which keeps the two from overlapping.
    const std::size_t in = std::min(SampleCount(inSeconds), samples.size() / 2);
    const std::size_t out = std::min(SampleCount(outSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < in; ++i) samples[i] *= std::sin(kTurn / 4 * i / in);
    for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= std::sin(kTurn / 4 * i / out);
}

void RemoveOffset(Samples& samples, int channels) {
    for (int channel = 0; channel < channels; ++channel) {
        double sum = 0;
        for (std::size_t i = channel; i < samples.size(); i += channels) sum += samples[i];
        const auto offset = static_cast<float>(sum / (double(samples.size()) / channels));
        for (std::size_t i = channel; i < samples.size(); i += channels) samples[i] -= offset;
    }
}

void TrimTail(Samples& samples) {
    // The floor follows the peak: 0.0015 for a peak of 0.5. For silence it is 0 and the whole
    // buffer is dropped, so callers must expect an empty result.
    const float floor = Peak(samples) * kInaudible;
    while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
}

Samples Resample(std::span<const float> samples, float ratio) {
    const auto at = [&](std::ptrdiff_t i) { return i >= 0 && i < std::ssize(samples) ? samples[i] : 0.0f; };
    Samples result(static_cast<std::size_t>(samples.size() / static_cast<double>(ratio)));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double place = i * static_cast<double>(ratio);
        const auto index = static_cast<std::ptrdiff_t>(place);
        result[i] = CatmullRom(at(index - 1), at(index), at(index + 1), at(index + 2), place - index);
    }
    return result;
}

Samples ToMono(std::span<const float> stereo) {
    Samples mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

Samples Fold(std::span<const float> samples, std::size_t period) {
    Samples loop(period);
    // With a period of 4, the last two of six samples are added to the first two. The period must
    // not be 0 unless there are no samples.
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % period] += samples[i];
    return loop;
}

Samples Unroll(std::span<const float> loop, std::size_t count) {
    Samples samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = loop[i % loop.size()];
    return samples;
}

/// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
void SweptFilter::Feed(float sample, float hertz, float damping) {
    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 0.45 of
    // the rate, 19845 Hz. The two states are updated last, since the outputs are computed from
    // their old values.
    const float g = std::tan(static_cast<float>(kTurn / 2) * std::min(hertz / kRate, 0.45f));
    m_band = (m_bandState + g * (sample - m_lowState)) / (1 + g * (g + damping));
    m_low = m_lowState + g * m_band;
    m_high = sample - damping * m_band - m_low;
    m_bandState = 2 * m_band - m_bandState;
    m_lowState = 2 * m_low - m_lowState;
}

}  // namespace Pack::Sound
