/*
 * Turns a written clip, a map or just the name of an earlier clip, into tracks, switches and cues.
 * `Read` takes `like` first, then the duration, then the other keys in their written order,
 * because written seconds are divided by the duration as they are read. A key gives the targets,
 * and each channel word below it goes to the reader for its kind. The readers of numbers all end
 * in `Add`, which decides whether a motion joins a track or replaces what was inherited. Members
 * carry the clip being built, the current targets and their default ease between these steps.
 */
#include "engine/animation/clip_reader.h"

#include <charconv>

#include "engine/core/type.h"

namespace Engine {
namespace {

using Channel = Clip::Channel;
using Key = KeyedMotion::Key;
using Shape = Wave::Shape;

// Covers closing and opening: in a clip of 2 s a blink takes 0.09 of the phase, half of it on
// either side of the shut eye.
constexpr float kBlinkSeconds = 0.18f;
constexpr float kShutEyeScale = 0.08f;
constexpr float kDegreesPerTurn = 360;

/// A channel that takes keys. The value `v` is written to `channel` as `rest + v * gain`.
struct KeyedWord {
    std::string_view word;
    Channel channel;
    float rest = 0, gain = 1;
};
// A word listed twice drives two channels. A squash of 0.2 gives ScaleX 1 + 0.2 = 1.2 and ScaleY 1
// - 0.2 = 0.8.
constexpr KeyedWord kKeyedWords[] = {
    {"x", Channel::X},
    {"y", Channel::Y},
    {"rotate", Channel::Rotation},
    {"alpha", Channel::Alpha},
    {"scale", Channel::ScaleX},
    {"scale", Channel::ScaleY},
    {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY},
    {"squash", Channel::ScaleX, 1, 1},
    {"squash", Channel::ScaleY, 1, -1},
};

/// A shorthand for a wave.
struct WaveWord {
    std::string_view word;
    Channel channel;
    Shape shape = Shape::Sine;
    float gain = 1;
};
// The gain scales the written amount: a spin of 2 ramps through 720 degrees in one cycle, and a
// breathe of 0.1 swings ScaleY by 0.1 while ScaleX goes 0.05 the other way.
constexpr WaveWord kWaveWords[] = {
    {"sway", Channel::Rotation},
    {"bob", Channel::Y},
    {"drift", Channel::X},
    {"hop", Channel::Y, Shape::Hop},
    {"spin", Channel::Rotation, Shape::Ramp, kDegreesPerTurn},
    {"pulse", Channel::ScaleX},
    {"pulse", Channel::ScaleY},
    {"breathe", Channel::ScaleY},
    {"breathe", Channel::ScaleX, Shape::Sine, -0.5f},
};

/// Reads the number that a text starts with, and drops it and the blanks after it.
std::optional<float> TakeNumber(std::string_view& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // On failure the text is left untouched, so the caller can still treat it as something else.
    if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
    // The search gives npos when nothing but blanks follows, and min turns that into the whole
    // text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ', end - text.data())));
    return number;
}

class ClipReader {
public:
    ClipReader(const ClipDialect& dialect, ReadContext& context) : m_dialect(dialect), m_context(context) {}

    Clip Read(const Value& from, std::span<const Clip> earlier) {
        const Value& like = from.IsText() ? from : from["like"];
        if (!like.IsNull()) StartLike(like, earlier);
        if (!from.IsMap() && !from.IsText() && !from.IsNull()) m_context.FailExpected(from, "a map of targets");
        // Inherited tracks are kept in phases, so a new duration stretches them: a key at 0.5 s of
        // a 1 s model comes at 1 s when the duration is 2.
        if (const Value* duration = from.Find("duration")) ReadDuration(*duration);
        for (size_t i = 0; i < from.Keys().size(); ++i) {
            const std::string& key = from.Keys()[i];
            if (key == "events") {
                ReadCues(from[i]);
            } else if (key != "like" && key != "duration" && !std::ranges::count(m_dialect.ownKeys, key)) {
                ReadTargets(key, from[i]);
            }
        }
        // A member is not moved from by a plain return. It leaves the reader without its clip, so
        // a reader serves for one `Read`.
        return std::move(m_clip);
    }

private:
    struct Timed {
        float phase;
        // Points at the written value instead of copying it, so a list of these is good only while
        // that value lives.
        const Value* value;
    };

    void StartLike(const Value& name, std::span<const Clip> earlier) {
        const auto model = std::ranges::find(earlier, name.Text(), &Clip::name);
        if (model == earlier.end()) {
            return m_context.FailUnknown(name, "earlier animation", name.Text(), NamesOf(earlier));
        }
        m_clip = *model;
        // Each copied track counts as inherited until this clip first writes to it.
        m_inherited.assign(m_clip.tracks.size(), true);
    }

    void ReadDuration(const Value& from) {
        // A refused duration leaves the former one in force, so the rest can still be read.
        if (from.Float() <= 0) return m_context.FailExpected(from, "a duration above 0");
        m_clip.duration = from.Float();
    }

    void ReadCues(const Value& from) {
        // Written events replace those copied by `like` as a whole and do not join them.
        m_clip.cues.clear();
        for (const auto& [phase, names] : ReadTimes(from, Spread::Slices)) {
            // One time may hold several names, and each becomes a cue of its own at that phase.
            for (const Value& name : Detail::ReadItems(*names, m_context)) {
                Codec<std::string>::Read(name, m_clip.cues.emplace_back(phase).name, m_context);
            }
        }
    }

    void ReadTargets(const std::string& name, const Value& channels) {
        // When no target is found the channels are still read, so mistakes in them are reported
        // although nothing is added.
        m_targets = m_dialect.findTargets(name, channels);
        if (!channels.IsMap()) return m_context.FailExpected(channels, "a map of channels, such as {sway: 5}");
        m_defaultKey = {};
        // Read ahead of the channels, so that it also counts for those written before it. The
        // reset above keeps one target's ease from reaching the next.
        if (const Value* ease = channels.Find("ease")) ReadEase(*ease, m_defaultKey);
        for (size_t i = 0; i < channels.Size(); ++i) {
            if (channels.Keys()[i] != "ease") ReadChannel(channels.Keys()[i], channels[i]);
        }
    }

    void ReadChannel(const std::string& word, const Value& from) {
        // The built-in words are tried first, so a dialect's switch with the same name would not
        // be reached.
        if (std::ranges::count(kKeyedWords, word, &KeyedWord::word)) return ReadKeyed(word, from);
        if (std::ranges::count(kWaveWords, word, &WaveWord::word)) return ReadWave(word, from);
        if (word == "blink") return ReadBlinks(from);
        if (word == "color") return ReadColors(from);
        if (std::ranges::count(m_dialect.switches, word)) return ReadSwitch(word, from);
        if (m_dialect.hasFields && word.find('.') != word.npos) return ReadField(word, from);

        std::vector<std::string> valid = m_dialect.switches;
        valid.insert(valid.end(), {"blink", "color", "ease"});
        for (const KeyedWord& known : kKeyedWords) valid.emplace_back(known.word);
        for (const WaveWord& known : kWaveWords) valid.emplace_back(known.word);
        m_context.FailUnknown(from, "channel", word, valid);
    }

    /// A list without times runs from the clip's start to its end, or gives each item an equal slice of it.
    enum class Spread { EndToEnd, Slices };

    std::vector<Timed> ReadTimes(const Value& from, Spread spread) {
        if (from.IsMap()) return ReadTimedMap(from);
        const std::span<const Value> items = Detail::ReadItems(from, m_context);
        // Three items get the phases 0, 0.5 and 1 end to end, but 0, 1/3 and 2/3 as slices. The 2
        // keeps the divisor at 1 for a single item, which lands at 0.
        const float steps = spread == Spread::Slices ? items.size() : std::max<float>(items.size(), 2) - 1;
        std::vector<Timed> keys;
        for (const Value& item : items) keys.push_back({keys.size() / steps, &item});
        return keys;
    }

    std::vector<Timed> ReadTimedMap(const Value& from) {
        std::vector<Timed> keys;
        for (size_t i = 0; i < from.Size(); ++i) {
            std::string_view text = from.Keys()[i];
            // A key without a number becomes -1 and fails the range test below. With a duration of
            // 2, "0.5" gives the phase 0.25.
            const float phase = TakeNumber(text).value_or(-1) / m_clip.duration;
            // Text left after the number is refused, and so is a time equal to the one before.
            // Phases therefore rise strictly, which the search in `Switch::IndexAt` and the
            // division by the span in `KeyedMotion::At` rely on.
            if (!text.empty() || phase < 0 || phase > 1 || (!keys.empty() && phase <= keys.back().phase)) {
                m_context.Fail(from[i], fmt::format("'{}' is not a later time within the duration of {} s",
                                                    from.Keys()[i], m_clip.duration));
            } else {
                keys.push_back({phase, &from[i]});
            }
        }
        return keys;
    }

    void ReadEase(const Value& name, Key& key) {
        // Step is an approach and not an `Ease`, so it is picked out before the codec sees the
        // name.
        key.approach = name.Text() == "Step" ? KeyedMotion::Approach::Step : KeyedMotion::Approach::Eased;
        if (key.approach == KeyedMotion::Approach::Eased) Codec<Ease>::Read(name, key.ease, m_context);
    }

    /// Each is a number, or a number and an ease: "40 OutBack".
    std::vector<Key> ReadKeys(const Value& from) {
        std::vector<Key> keys;
        for (const auto& [phase, value] : ReadTimes(from, Spread::EndToEnd)) {
            // Starts as a copy of the target's default key, so a key without an ease of its own
            // keeps that one.
            Key& key = keys.emplace_back(m_defaultKey);
            key.phase = phase;
            std::string_view text = value->Text();
            // "40 OutBack" splits into the value 40 and the ease OutBack. The ease shapes the way
            // into this key, not the way out of it.
            if (const std::optional<float> number = TakeNumber(text)) {
                key.value = *number;
                Value ease(text);
                ease.source = value->source;
                ReadEase(ease, key);
            } else {
                Codec<float>::Read(*value, key.value, m_context);
            }
        }
        return keys;
    }

    void ReadKeyed(std::string_view word, const Value& from) {
        const std::vector<Key> written = ReadKeys(from);
        for (const KeyedWord& meaning : kKeyedWords) {
            if (meaning.word != word) continue;
            // Each meaning of the word needs a fresh copy, as rest and gain are worked into the
            // values and the keys are then moved away.
            std::vector<Key> keys = written;
            for (Key& key : keys) key.value = meaning.rest + key.value * meaning.gain;
            AddKeys(meaning.channel, std::move(keys));
        }
    }

    void ReadColors(const Value& from) {
        std::array<std::vector<Key>, 3> channels;
        for (const auto& [phase, value] : ReadTimes(from, Spread::EndToEnd)) {
            Color color;
            Codec<Color>::Read(*value, color, m_context);
            for (int i = 0; i < 3; ++i) {
                // A colour has no ease beside it, so the target's default applies. Its fourth part
                // is not used.
                channels[i].push_back({phase, ToVec4(color)[i], m_defaultKey.approach, m_defaultKey.ease});
            }
        }
        // Counts on Red, Green and Blue standing next to each other in `Channel`.
        for (int i = 0; i < 3; ++i) AddKeys(Channel(int(Channel::Red) + i), std::move(channels[i]));
    }

    /// [amount, times, lag, further lag for each next target].
    void ReadWave(std::string_view word, const Value& from) {
        // The defaults for what is left out: an amount alone makes one cycle without lag.
        std::array<float, 4> numbers = {0, 1, 0, 0};
        const std::span<const Value> items = Detail::ReadItems(from, m_context);
        if (items.size() > numbers.size()) return m_context.FailExpected(from, "[amount, times, lag, stagger]");
        for (size_t i = 0; i < items.size(); ++i) Codec<float>::Read(items[i], numbers[i], m_context);
        const auto [amount, times, lag, stagger] = numbers;
        for (const WaveWord& meaning : kWaveWords) {
            if (meaning.word != word) continue;
            // A wave on a factor swings around 1, so a pulse of 0.1 runs between 0.9 and 1.1.
            const float rest = Clip::IsFactor(meaning.channel) ? 1 : 0;
            for (size_t i = 0; i < m_targets.size(); ++i) {
                // With a lag of 0.1 and a stagger of 0.05 the third target runs 0.2 cycles behind.
                Add(m_targets[i], meaning.channel, {},
                    Wave{meaning.shape, rest, amount * meaning.gain, times, lag + stagger * i});
            }
        }
    }

    void ReadBlinks(const Value& from) {
        const float half = kBlinkSeconds / 2 / m_clip.duration;
        for (const Value& time : Detail::ReadItems(from, m_context)) {
            const float shut = time.Float() / m_clip.duration;
            if (!time.IsNumber() || shut < 0 || shut > 1) m_context.FailExpected(time, "a time within the duration");
            // Each blink is a motion of its own that stays at 1 outside its keys, so several
            // multiply on one track without disturbing each other. At 1 s of a 2 s clip the keys
            // lie at 0.455, 0.5 and 0.545. They are Smooth whatever ease the target sets.
            AddKeys(Channel::ScaleY, {{shut - half, 1}, {shut, kShutEyeScale}, {shut + half, 1}});
        }
    }

    void ReadField(const std::string& field, const Value& from) {
        // The first item decides for the whole field: a number, or a text that starts with one,
        // makes a keyed track, and otherwise it is a switch. `text` is only a view, so this trial
        // does not change the value.
        const Value& first = from.Size() > 0 ? from.Items().front() : from;
        std::string_view text = first.Text();
        if (!first.IsNumber() && !TakeNumber(text)) return ReadSwitch(field, from);
        AddKeys(Channel::Field, ReadKeys(from), field);
    }

    void ReadSwitch(const std::string& name, const Value& from) {
        Clip::Switch read{.name = name};
        for (const auto& [phase, value] : ReadTimes(from, Spread::Slices)) {
            read.phases.push_back(phase);
            read.values.push_back(*value);
        }
        for (const int target : m_targets) {
            // A switch replaces an older one of that name on the target, whether inherited or
            // written earlier in this clip, so there is at most one to write the value.
            std::erase_if(m_clip.switches, [&](const auto& old) { return old.target == target && old.name == name; });
            read.target = target;
            m_clip.switches.push_back(read);
        }
    }

    /// A pose channel whose first key comes late starts from rest.
    void AddKeys(Channel channel, std::vector<Key> keys, const std::string& field = {}) {
        // `KeyedMotion` needs at least one key, and none may be left when the written times were
        // refused.
        if (keys.empty()) return;
        // The added key sits at phase 0 with 0 for a sum or 1 for a factor, and the first written
        // key is approached from there. A field has no such neutral number and holds its first
        // key's value until then.
        if (keys.front().phase > 0 && channel != Channel::Field) {
            keys.insert(keys.begin(), Key{.value = Clip::IsFactor(channel) ? 1.f : 0.f});
        }
        const KeyedMotion motion(std::move(keys));
        for (const int target : m_targets) Add(target, channel, field, motion);
    }

    /// Joins the clip's own motions on that channel, and replaces those taken over with `like`.
    void Add(int target, Channel channel, const std::string& field, Motion motion) {
        const size_t index =
            std::ranges::find_if(m_clip.tracks,
                                 [&](const Clip::Track& track) {
                                     return track.target == target && track.channel == channel && track.field == field;
                                 }) -
            m_clip.tracks.begin();
        if (index == m_clip.tracks.size()) {
            // New tracks go to the end, so the indices in `m_inherited` keep matching the copied
            // ones.
            m_clip.tracks.push_back({target, channel, field});
        } else if (index < m_inherited.size() && m_inherited[index]) {
            // Cleared only at the first write, after which the flag is down. A rotate and a sway
            // in the same clip thus both stay on Rotation, while the model's motions there are
            // gone.
            m_clip.tracks[index].motions.clear();
            m_inherited[index] = false;
        }
        m_clip.tracks[index].motions.push_back(std::move(motion));
    }

    const ClipDialect& m_dialect;
    ReadContext& m_context;
    Clip m_clip;
    std::vector<bool> m_inherited;  ///< for each track
    std::vector<int> m_targets;     ///< of the channels being read
    Key m_defaultKey;
};

}  // namespace

Clip ReadClip(std::string name, const Value& from, const ClipDialect& dialect, std::span<const Clip> earlier,
              ReadContext& context) {
    Clip clip = ClipReader(dialect, context).Read(from, earlier);
    // Set last, because a copy made by `like` brings its model's name along.
    clip.name = std::move(name);
    return clip;
}

}  // namespace Engine
