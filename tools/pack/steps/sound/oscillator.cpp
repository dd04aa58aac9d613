/*
 * Turns a recipe's pitches into samples in two stages: first a frequency for every sample, vibrato
 * included, then either a sum of sines or filtered noise that follows those frequencies. Loops
 * take the same path, but their rates are bent to fit the period, or their ends are cross-faded
 * where that cannot work. The loudness curve is applied separately, to finished samples.
 */
#include "pack/steps/sound/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/math/random.h"

namespace Pack::Sound {
namespace {

constexpr float kBrightestHertz = 7000;  ///< overtones die away towards this, so that no tone is harsh
constexpr int kMostHarmonics = 24;
constexpr float kNoiseDamping = 1.0f;
constexpr float kHissDamping = 0.18f;
constexpr double kAttackSeconds = 0.003;
constexpr double kReleaseSeconds = 0.03;

struct Partial {
    float ratio;
    float gain;
    float dying = 0;  ///< how much faster than the tone it fades
};

std::vector<Partial> PartialsOf(Source source) {
    if (source == Source::Sine) return {{1, 1}};
    // The ratios must rise, since `Tone` stops at the first overtone that is too high. Those of
    // 2.76 and 5.4 are also why a bell cannot loop by whole turns.
    if (source == Source::Bell) return {{1, 1}, {2, 0.35f, 2}, {2.76f, 0.3f, 4}, {5.4f, 0.15f, 9}};

    std::vector<Partial> partials;
    // Only a saw has the even harmonics; the others step through 1, 3, 5 up to 23.
    for (int n = 1; n <= kMostHarmonics; n += source == Source::Saw ? 1 : 2) {
        partials.push_back({float(n), source == Source::Triangle ? 1.0f / (n * n) : 1.0f / n});
    }
    return partials;
}

/// The frequency at each sample. Glides are even in pitch, not in hertz.
std::vector<double> Frequencies(const Recipe& recipe, std::size_t count, float vibratoHertz) {
    std::vector<float> octaves;
    for (const float hertz : recipe.hertz) octaves.push_back(std::log2(hertz));

    std::vector<double> frequencies(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double vibrato = std::sin(kTurn * vibratoHertz * i / kRate) * recipe.vibrato.depth;
        // Interpolated as octaves, so halfway from 200 to 800 Hz is 400, not 500. Vibrato depth is
        // in semitones, hence the 12.
        frequencies[i] = std::exp2(Along(octaves, float(i) / count) + vibrato / 12);
    }
    return frequencies;
}

Samples Tone(Source source, std::span<const double> frequencies) {
    const std::vector<Partial> partials = PartialsOf(source);
    Samples samples(frequencies.size());
    double turns = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (const Partial& partial : partials) {
            // The fundamental is never softened. A third harmonic of 1000 Hz keeps 1 - 3000 /
            // 7000, or 0.57 of its gain.
            const double softness = partial.ratio == 1 ? 1 : 1 - partial.ratio * frequencies[i] / kBrightestHertz;
            if (softness <= 0) break;
            const float left = partial.dying > 0 ? std::exp(-partial.dying * i / samples.size()) : 1;
            samples[i] += std::sin(kTurn * turns * partial.ratio) * partial.gain * softness * left;
        }
        // Adding up turns, rather than multiplying time by frequency, keeps the wave free of jumps
        // while the pitch moves.
        turns += frequencies[i] / kRate;
    }
    return samples;
}

Samples Noise(const Recipe& recipe, std::span<const double> frequencies) {
    // The seed comes from the recipe's first pitch and the length alone, so the same sound gets
    // the same seed at every build.
    Engine::RandomGenerator random(static_cast<int>(recipe.hertz.front() + frequencies.size()));
    const float damping = recipe.source == Source::Hiss ? kHissDamping : kNoiseDamping;
    SweptFilter first;
    SweptFilter second;
    Samples samples(frequencies.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        first.Feed(random.Range(-1.0f, 1.0f), frequencies[i], damping);
        second.Feed(first.Band(), frequencies[i], kNoiseDamping);
        samples[i] = second.Band() / std::sqrt(frequencies[i]);  // a higher band is wider, and lets more through
    }
    return samples;
}

bool IsNoise(const Recipe& recipe) { return recipe.source == Source::Noise || recipe.source == Source::Hiss; }

float ShapeAt(Shape shape, float t) {
    switch (shape) {
        case Shape::Pluck:
            return std::exp(-3.5f * t) * (1 - t * t);
        case Shape::Fade:
            return 1 - t;
        case Shape::Hold:
            return 1;
        case Shape::Swell:
            // Peaks at about 0.4 of the way, where t to the power 0.75 is a half, and is 0 at both
            // ends.
            return std::pow(std::sin(static_cast<float>(kTurn / 2) * std::pow(t, 0.75f)), 2.0f);
        case Shape::Rise:
            return t * t;
    }
    return 1;
}

}  // namespace

Samples Oscillate(const Recipe& recipe, std::size_t count) {
    const std::vector<double> frequencies = Frequencies(recipe, count, recipe.vibrato.hertz);
    return IsNoise(recipe) ? Noise(recipe, frequencies) : Tone(recipe.source, frequencies);
}

Samples OscillateInLoop(const Recipe& recipe, std::size_t period) {
    std::vector<double> frequencies = Frequencies(recipe, period, FitToLoop(recipe.vibrato.hertz, period));
    if (IsNoise(recipe) || recipe.source == Source::Bell) {
        // Runs on past the period with the pitches of the start, so that both sides of the
        // cross-fade match in pitch.
        for (std::size_t i = 0; i < SampleCount(kCrossFadeSeconds); ++i) frequencies.push_back(frequencies[i]);
        return CloseLoop(IsNoise(recipe) ? Noise(recipe, frequencies) : Tone(recipe.source, frequencies), period);
    }

    const double turns = std::reduce(frequencies.begin(), frequencies.end()) / kRate;
    // A loop of 110.25 turns is slowed to 110, so that the wave ends where it began;
    // whole-numbered overtones then close too. At least one turn is kept, as rounding to 0 would
    // stop the tone.
    for (double& frequency : frequencies) frequency *= std::max(std::round(turns), 1.0) / turns;
    return Tone(recipe.source, frequencies);
}

Samples CloseLoop(Samples samples, std::size_t period) {
    // The faded tail lands on the faded start when folded, so the input must be longer than the
    // period by just this fade.
    FadeEnds(samples, kCrossFadeSeconds, kCrossFadeSeconds);
    return Fold(samples, period);
}

float FitToLoop(float hertz, std::size_t period) {
    const float seconds = float(period) / kRate;
    // 5 Hz in a loop of 1.5 s would be 7.5 swings; it becomes 8, or 5.33 Hz.
    return std::max(std::round(hertz * seconds), 1.0f) / seconds;
}

void ApplyShape(Samples& samples, Shape shape) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= ShapeAt(shape, float(i) / samples.size());
    // `Hold` and `Rise` are at full loudness at the end, and would click without the release.
    FadeEnds(samples, shape == Shape::Hold ? kReleaseSeconds / 2 : kAttackSeconds, kReleaseSeconds);
}

}  // namespace Pack::Sound
