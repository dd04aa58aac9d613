/*
 * Turns one recipe into finished samples, or throws with the reason why it cannot. Control runs
 * from Render through RenderNamed and RenderLayer to RenderSource, which goes back to RenderNamed
 * for a sound that is like another and, by way of MixLayers, to RenderLayer for one built of
 * layers. A Take carries its volume beside its samples until they are mixed or finished, and
 * levelling waits until then too. Takes of named recipes stay in m_named, so a sound that others
 * refer to is rendered once.
 */
#include "pack/steps/sound/recipe_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "pack/steps/sound/instruments.h"
#include "pack/steps/sound/oscillator.h"
#include "pack/steps/sound/voice.h"

namespace Pack::Sound {
namespace {

constexpr float kEffectLoudness = 0.16f;
constexpr float kLoopLoudness = 0.08f;  ///< what never stops has to stay in the background
constexpr float kLoudnessSeconds = 0.1f;
constexpr float kCeiling = 0.7f;  ///< leaves room for the encoder's overshoot, and for the music
constexpr double kDefaultSeconds = 0.2;
constexpr double kLongestSeconds = 40;
constexpr double kLongestOneShotSeconds = 4;  ///< beyond this, a sound crowds out the taps that come after it
constexpr double kRoomTailSeconds = 1.5;
constexpr double kLongestRingSeconds = 1;  ///< after a phrase's last note: bells would ring for five
constexpr double kPhraseFadeSeconds = 0.05;
constexpr float kMuffleDamping = 1.4f;
constexpr float kScatterOfTime = 0.4f;  ///< of the interval between repeats

float Level(const Samples& samples, float wantedLoudness) {
    return LevellingGain(samples, Loudness(samples, kLoudnessSeconds), wantedLoudness, kCeiling);
}

void RequireBearableLength(double sampleCount) {
    if (sampleCount > SampleCount(kLongestSeconds)) throw std::runtime_error("it is longer than 40 seconds");
}

// The gain starts at 1 and has dropped to 1 - depth half a cycle later: a depth of 0.5 gives 1 -
// 0.5 * 2 / 2 = 0.5.
void ApplyTremolo(Samples& samples, float hertz, float depth) {
    if (depth == 0) return;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= 1 - depth * (1 - std::cos(kTurn * hertz * i / kRate)) / 2;
    }
}

void Muffle(Samples& samples, float hertz) {
    SweptFilter filter;
    for (float& sample : samples) {
        filter.Feed(sample, hertz, kMuffleDamping);
        sample = filter.Low();
    }
}

/// Within a loop and without a count, the repeats fill it evenly.
Samples Repeat(const Samples& samples, const Recipe& recipe, std::size_t period) {
    double interval = recipe.every > 0 ? SampleCount(recipe.every) : samples.size();
    // In a loop of 88200 samples, an interval of 13230 fits 6.67 times, so there are 7 repeats and
    // the interval shrinks to 12600. An interval far longer than the loop still leaves one repeat.
    const int count = recipe.repeat > 0 ? recipe.repeat : std::max<int>(std::lround(period / interval), 1);
    if (recipe.repeat == 0) interval = double(period) / count;
    RequireBearableLength(interval * (count - 1));

    Engine::RandomGenerator random(static_cast<int>(samples.size()) + count);
    const bool scattered = recipe.scatter > 0;
    Samples mix;
    for (int i = 0; i < count; ++i) {
        const float semitones = recipe.step * i + random.Range(-recipe.scatter, recipe.scatter);
        // The first repeat is never moved. Later ones start at 0.6 intervals or after, so the
        // offset cannot be negative when it is cast to an unsigned type.
        const float late = scattered && i > 0 ? random.Range(-kScatterOfTime, kScatterOfTime) : 0;
        const float gain = std::pow(recipe.decay, i) * (scattered ? random.Range(0.6f, 1.0f) : 1);
        const Samples shifted = Resample(samples, PitchRatio(std::clamp(semitones, -36.0f, 36.0f)));
        MixInto(mix, shifted, static_cast<std::size_t>((i + late) * interval), gain);
    }
    return mix;
}

/// The ABC spelling of a MIDI key, where "C" is 60.
std::string AbcNote(int key) {
    static constexpr std::string_view kNames[] = {"C", "^C", "D", "^D", "E", "F", "^F", "G", "^G", "A", "^A", "B"};
    // Key 60 gives octave 0 and "C", 35 gives -3 and "B,,,", 84 gives 2 and "c'". Only the last
    // character changes case, since a sharp's ^ stands in front of its letter.
    const int octave = key / 12 - 5;
    std::string note(kNames[key % 12]);
    if (octave <= 0) return note + std::string(-octave, ',');
    note.back() += 'a' - 'A';
    return note + std::string(octave - 1, '\'');
}

}  // namespace

RecipeRenderer::Clip RecipeRenderer::Render(const Recipe& recipe) {
    // This is a copy, since the trimming and scaling below must not reach the take that
    // RenderNamed keeps for other recipes.
    Take take = RenderNamed(recipe);
    if (Peak(take.samples) == 0) throw std::runtime_error("it is silent");
    if (!take.loops) {
        TrimTail(take.samples);
        take.samples.insert(take.samples.begin(), SampleCount(recipe.at), 0);
        FadeEnds(take.samples, 0.002, 0.01);
    }
    if (!take.loops && take.samples.size() > SampleCount(kLongestOneShotSeconds)) {
        throw std::runtime_error(fmt::format("it lasts {:.1f} s, but a sound that does not loop lasts at most {:.0f}",
                                             double(take.samples.size()) / kRate, kLongestOneShotSeconds));
    }
    if (take.loops) RemoveOffset(take.samples);
    const float wanted = take.loops ? kLoopLoudness : kEffectLoudness;
    Scale(take.samples, Level(take.samples, wanted) * take.volume);
    // Level keeps the peak under the ceiling, but a volume above 1 can lift it past: a peak of 0.5
    // at volume 2 becomes 1 and is scaled back by 0.7.
    if (const float peak = Peak(take.samples); peak > kCeiling) Scale(take.samples, kCeiling / peak);
    const Kind kind = take.loops ? Kind::Loop : Kind::Answer;
    const Measures measures = Measure(take.samples, kind);
    if (const std::string broken =
            BrokenRule(measures, kind, take.loops ? HouseRules::kLoopMedianLoudness : kEffectLoudness);
        !broken.empty()) {
        throw std::runtime_error(broken);
    }
    return {std::move(take.samples), take.loops, measures};
}

const RecipeRenderer::Take& RecipeRenderer::RenderNamed(const Recipe& recipe) {
    // The key is the recipe's address, so a recipe must stay in place for as long as the renderer
    // is used. The right side runs first, so a recipe that throws leaves no entry behind.
    if (!m_named.contains(&recipe)) m_named[&recipe] = RenderLayer(recipe, 0);
    return m_named[&recipe];
}

RecipeRenderer::Take RecipeRenderer::RenderLayer(const Recipe& recipe, std::size_t period) {
    Take take = RenderSource(recipe, period);
    Samples& samples = take.samples;
    if (samples.empty()) throw std::runtime_error("a layer is silent");
    take.loops ? AlterLoop(samples, recipe) : Alter(samples, recipe);

    // Oscillators got their length and shape in RenderSource. For the others, a loop is unrolled
    // to the length and stops being a loop, while a one-shot is never stretched: a length of 2 s
    // leaves a 0.5 s hit at 0.5 s.
    if (!recipe.IsOscillator() && (recipe.length > 0 || recipe.shape)) {
        const std::size_t count = recipe.length > 0 ? SampleCount(recipe.length) : samples.size();
        samples = Unroll(samples, std::exchange(take.loops, false) ? count : std::min(count, samples.size()));
        ApplyShape(samples, recipe.shape.value_or(Shape::Hold));
    }
    const Wobble tremolo = recipe.tremolo;
    ApplyTremolo(samples, take.loops ? FitToLoop(tremolo.hertz, samples.size()) : tremolo.hertz, tremolo.depth);
    if (recipe.repeat > 0 || recipe.every > 0) {
        if (recipe.repeat == 0 && period == 0) throw std::runtime_error("outside a loop, 'every' needs 'repeat'");
        if (std::exchange(take.loops, false)) ApplyShape(samples, Shape::Hold);
        samples = Repeat(samples, recipe, period);
    }
    RequireBearableLength(samples.size());
    // The volumes multiply because a take from RenderNamed brings its own: 0.5 of a sound at 0.5
    // ends up at 0.25.
    take.volume *= recipe.volume;
    return take;
}

RecipeRenderer::Take RecipeRenderer::RenderSource(const Recipe& recipe, std::size_t period) {
    switch (recipe.source) {
        case Source::Like:
            return RenderNamed(*recipe.parts.front());
        case Source::Layers:
            return MixLayers(recipe);
        case Source::Voice:
            return {Sing(recipe.text, recipe.who)};
        case Source::Notes:
            return {PlayPhrase(fmt::format("program {}", InstrumentProgram(recipe.on)), recipe.text, recipe.tempo)};
        case Source::Drum:
            return {PlayPhrase("channel 10", AbcNote(DrumKey(recipe.text)) + "4", recipe.tempo)};
        case Source::Sox: {
            Samples samples = m_studio.Synthesize(recipe.text + " gain -6 highpass 30");
            ApplyShape(samples, Shape::Hold);
            return {std::move(samples)};
        }
        default:
            break;
    }

    // Only an oscillator that nothing limits in time sounds for the whole loop. A length, shape or
    // repeat makes it a separate event, which by default lasts 0.2 s and is plucked.
    const bool isHeld = period > 0 && recipe.length == 0 && recipe.every == 0 && recipe.repeat == 0 && !recipe.shape;
    if (isHeld) return {OscillateInLoop(recipe, period), true};
    Samples samples = Oscillate(recipe, SampleCount(recipe.length > 0 ? recipe.length : kDefaultSeconds));
    ApplyShape(samples, recipe.shape.value_or(Shape::Pluck));
    return {std::move(samples)};
}

RecipeRenderer::Take RecipeRenderer::MixLayers(const Recipe& recipe) {
    const std::size_t period = SampleCount(recipe.loop);
    Samples mix;
    for (const auto& part : recipe.parts) {
        Take layer = RenderLayer(*part, period);
        if (layer.loops && period == 0) {
            ApplyShape(layer.samples, Shape::Hold);
        } else if (layer.loops && period % layer.samples.size() == 0) {
            layer.samples = Unroll(layer.samples, period);
        } else if (layer.loops) {
            // The layer's turns do not fit the period, so it is unrolled past the end to give
            // CloseLoop a surplus for joining the seam.
            layer.samples = CloseLoop(Unroll(layer.samples, period + SampleCount(kCrossFadeSeconds)), period);
        }
        MixInto(mix, layer.samples, SampleCount(part->at), Level(layer.samples, kEffectLoudness) * layer.volume);
    }
    return period > 0 ? Take{Fold(mix, period), true} : Take{std::move(mix)};
}

Samples RecipeRenderer::PlayPhrase(std::string_view directive, std::string_view notes, float tempo) {
    const MidiFile midi = m_studio.Compile(fmt::format(
        "X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI {}\n%%MIDI nobeataccents\n{}\n", tempo, directive, notes));
    Samples samples = ToMono(m_studio.Perform(midi.Bytes(), false));
    TrimTail(samples);
    // A 2 s phrase that rings until 5 s is cut at 3 s and fades over its last second; one that
    // dies away sooner keeps its length and gets a fade of 50 ms.
    const std::size_t longest = SampleCount(midi.Seconds() + kLongestRingSeconds);
    const bool ringsOn = samples.size() > longest;
    if (ringsOn) samples.resize(longest);
    FadeEnds(samples, 0, ringsOn ? kLongestRingSeconds : kPhraseFadeSeconds);
    return samples;
}

void RecipeRenderer::Alter(Samples& samples, const Recipe& recipe) {
    // Resampling for pitch also changes the length, while SoX's tempo changes the length alone.
    // Reversal comes before effects and room so that their tails still trail behind the sound.
    if (recipe.pitch != 0) samples = Resample(samples, PitchRatio(recipe.pitch));
    if (recipe.speed != 1) samples = m_studio.Process(samples, fmt::format("tempo {} 30 10 8", recipe.speed));
    if (recipe.reverse) std::ranges::reverse(samples);
    if (recipe.muffle > 0) Muffle(samples, recipe.muffle);
    if (recipe.room == 0 && recipe.fx.empty()) return;

    const std::string room = recipe.room > 0 ? fmt::format("reverb {:.0f} 60 70", recipe.room * 90) : "";
    // The padding gives echoes and reverb silence to ring into, and TrimTail takes off what they
    // leave unused. A room of 0.5 asks for "reverb 45 60 70".
    samples = m_studio.Process(samples, fmt::format("pad 0 {} {} {}", kRoomTailSeconds, recipe.fx, room));
    TrimTail(samples);
}

/// Alters three turns of the loop and keeps the second, where filters and echoes have settled. Its start is blended
/// with what follows its end, which is much the same.
void RecipeRenderer::AlterLoop(Samples& loop, const Recipe& recipe) {
    Samples turns = Unroll(loop, 3 * loop.size());
    Alter(turns, recipe);
    // An octave up halves a turn: 44100 samples become 22050. Alter may pad or trim the buffer, so
    // the resize brings it back to three whole turns before the second is cut out.
    const auto period = static_cast<std::size_t>(loop.size() / (double(PitchRatio(recipe.pitch)) * recipe.speed));
    turns.resize(3 * period);

    loop.assign(turns.begin() + period, turns.begin() + 2 * period);
    const std::size_t blend = std::min(SampleCount(kCrossFadeSeconds), period / 2);
    // At i = 0 this gives the first sample of the third turn, the one that follows the last sample
    // kept, so the seam runs on without a jump. The weight then moves over to the second turn's
    // own start.
    for (std::size_t i = 0; i < blend; ++i) loop[i] = std::lerp(turns[2 * period + i], loop[i], float(i) / blend);
}

}  // namespace Pack::Sound
