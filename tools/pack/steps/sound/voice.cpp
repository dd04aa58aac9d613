/*
 * Turns a line of short words into sung samples by adding up sine waves. Each word is parsed into
 * letters, pitches and a length; then, sample by sample, the letters choose a mouth shape, the
 * pitches and a vibrato choose the frequency, and harmonics plus filtered noise pass through that
 * mouth. One random generator runs through the whole song, so a syllable's breath noise depends on
 * the syllables before it.
 */
#include "pack/steps/sound/voice.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/math/random.h"
#include "pack/steps/sound/words.h"

namespace Pack::Sound {
namespace {

constexpr float kBeatSeconds = 0.13f;
constexpr float kShortSeconds = 0.075f;
constexpr float kGapSeconds = 0.025f;
constexpr float kConsonantSeconds = 0.03f;
constexpr float kMouthSeconds = 0.012f;  ///< how quickly the mouth follows the letters
constexpr float kVibratoHertz = 6.5f;
constexpr float kVibratoSemitones = 0.35f;  ///< reached after half a second
constexpr float kHighestHertz = 6000;
// Two octaves up, the bird's 1320 Hz becomes 5280 Hz, which stays below kHighestHertz even with
// the vibrato on top; a wider range could leave VoicedSample without a fundamental to sum.
constexpr int kWidestSemitones = 24;

struct Singer {
    std::string_view name;
    float hertz;
    float mouthScale;  ///< a smaller creature has higher resonances
};

constexpr Singer kSingers[] = {
    {"bird", 1320, 1.9f}, {"mouse", 740, 1.55f}, {"child", 392, 1.28f}, {"grownup", 247, 1.1f}, {"bear", 131, 0.9f}};

/// The two resonances that make a letter, and how much tone and breath pass through them.
struct Mouth {
    float lowHertz;
    float highHertz;
    float tone = 1;
    float breath = 0;
};

struct Letter {
    std::string_view spellings;
    Mouth mouth;
};

constexpr std::string_view kVowels = "aeiou";
constexpr Letter kLetters[] = {{"a", {800, 1250}},         {"e", {500, 1900}},         {"i", {320, 2400}},
                               {"o", {480, 850}},          {"u", {320, 720}},          {"mn", {240, 300, 0.55f}},
                               {"w", {280, 600, 0.5f}},    {"y", {270, 2400, 0.5f}},   {"lr", {350, 1200, 0.6f}},
                               {"bdg", {200, 900, 0.12f}}, {"hfs", {600, 1600, 0, 1}}, {"ptk", {400, 2200, 0, 0.6f}}};

struct Syllable {
    std::string_view letters;
    std::vector<float> semitones;
    float seconds = kBeatSeconds;
};

// Null for a character that is in no row of the table. ReadSyllable stops at the first such
// character, which is why MouthAt can dereference the result for every letter of a syllable.
const Mouth* MouthOf(char spelling) {
    const auto* letter =
        std::ranges::find_if(kLetters, [&](const Letter& each) { return Holds(each.spellings, spelling); });
    return letter == std::end(kLetters) ? nullptr : &letter->mouth;
}

// The letters stay a view into `word`, so the syllable must not outlive it. 'wa0>7--' gives the
// letters 'wa', the pitches 0 and 7, and 0.13 * 3 = 0.39 s.
Syllable ReadSyllable(std::string_view word) {
    Syllable syllable;
    std::string_view rest = word;
    while (!rest.empty() && MouthOf(rest.front())) rest.remove_prefix(1);
    syllable.letters = word.substr(0, word.size() - rest.size());

    for (int semitones = 0;;) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), semitones);
        // A number that is refused here is left in `rest`, so the length check below rejects it:
        // 'ha30' leaves '30' and throws. A lone '-' is no number either, so 'ha--' gets the pitch
        // 0 and three beats.
        if (error != std::errc() || std::abs(semitones) > kWidestSemitones) break;
        syllable.semitones.push_back(semitones);
        rest.remove_prefix(end - rest.data());
        if (!rest.starts_with('>')) break;
        rest.remove_prefix(1);
    }
    if (syllable.semitones.empty()) syllable.semitones = {0};

    if (syllable.letters.empty() || (rest != "." && rest.find_first_not_of('-') != rest.npos)) {
        throw std::runtime_error(fmt::format(
            "cannot sing '{}': write letters (aeiou bdfghklmnprstwy), pitches within 24 and a length, as in 'wa0>7--'",
            word));
    }
    syllable.seconds = rest == "." ? kShortSeconds : kBeatSeconds * (1 + rest.size());
    return syllable;
}

/// Consonants are brief and the vowels share the rest; without a vowel, it is the last letter that lasts.
Mouth MouthAt(const Syllable& syllable, float seconds) {
    const auto isVowel = [](char letter) { return Holds(kVowels, letter); };
    const float vowels = std::ranges::count_if(syllable.letters, isVowel);
    // In 'wa' of 0.39 s the 'w' takes 0.03 s and the 'a' the other 0.36 s. Dividing by the letter
    // count keeps consonants from using up a short syllable: 'ha.' lasts 0.075 s, so its 'h' gets
    // 0.025 s.
    const float consonant = std::min(kConsonantSeconds, syllable.seconds / (syllable.letters.size() + 1));
    const float vowel = (syllable.seconds - consonant * (syllable.letters.size() - vowels)) / std::max(vowels, 1.0f);
    for (const char letter : syllable.letters) {
        seconds -= isVowel(letter) ? vowel : consonant;
        if (seconds < 0) return *MouthOf(letter);
    }
    return *MouthOf(syllable.letters.back());
}

void MoveTowards(Mouth& mouth, const Mouth& target) {
    for (const auto part : {&Mouth::lowHertz, &Mouth::highHertz, &Mouth::tone, &Mouth::breath}) {
        mouth.*part += (target.*part - mouth.*part) / (kMouthSeconds * kRate);
    }
}

/// Broad resonances over a strong fundamental: a hum with the colour of a vowel, well short of speech.
float VoicedSample(double turns, float hertz, const Mouth& mouth, float mouthScale) {
    const auto resonance = [](float at, float centre, float width) {
        const float distance = (at - centre) / width;
        return 1 / (1 + distance * distance);
    };
    float sample = 0;
    for (int n = 1; n * hertz < kHighestHertz; ++n) {
        // Dividing the harmonic by the scale has the effect of moving the resonances up: for the
        // bird, the 800 Hz of an 'a' is met at 1520 Hz.
        const float at = n * hertz / mouthScale;
        const float gain =
            (n == 1 ? 0.5f : 0) + resonance(at, mouth.lowHertz, 160) + 0.7f * resonance(at, mouth.highHertz, 200);
        // The last factor falls to zero at kHighestHertz, so a harmonic that crosses the limit
        // during a glide slips out without a click.
        sample += std::sin(kTurn * turns * n) * gain / std::pow(float(n), 0.7f) * (1 - n * hertz / kHighestHertz);
    }
    return sample * mouth.tone;
}

Samples SingSyllable(const Syllable& syllable, const Singer& singer, Engine::RandomGenerator& random) {
    Samples samples(SampleCount(syllable.seconds));
    Mouth mouth = MouthAt(syllable, 0);
    SweptFilter breath;
    double turns = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float seconds = float(i) / kRate;
        const float progress = seconds / syllable.seconds;
        const float vibrato =
            std::sin(kTurn * kVibratoHertz * seconds) * kVibratoSemitones * std::min(2 * seconds, 1.0f);
        const float hertz = singer.hertz * PitchRatio(Along(syllable.semitones, progress) + vibrato);
        MoveTowards(mouth, MouthAt(syllable, seconds));
        breath.Feed(random.Range(-1.0f, 1.0f), mouth.highHertz * singer.mouthScale, 0.7f);
        const float voiced = VoicedSample(turns, hertz, mouth, singer.mouthScale);
        samples[i] = (voiced + 0.5f * breath.Band() * mouth.breath) * (1 - 0.35f * progress);
        // The phase is summed from the momentary frequency; computing it as time times hertz would
        // make it leap whenever the pitch moves.
        turns += hertz / kRate;
    }
    FadeEnds(samples, 0.012, 0.3 * syllable.seconds);
    return samples;
}

}  // namespace

Samples Sing(std::string_view syllables, std::string_view who) {
    const Singer& singer = Named(kSingers, who, "voice");
    Engine::RandomGenerator random(1);
    Samples song;
    for (const std::string& word : Words(syllables)) {
        const Samples sung =
            word == "," ? Samples(SampleCount(kBeatSeconds)) : SingSyllable(ReadSyllable(word), singer, random);
        song.insert(song.end(), sung.begin(), sung.end());
        song.resize(song.size() + SampleCount(kGapSeconds));
    }
    return song;
}

}  // namespace Pack::Sound
