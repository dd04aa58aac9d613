/*
 * Turns the YAML of named sounds into `Recipe` trees, on demand and with each result cached. A
 * value is first brought to the form of a map, then its keys are dispatched through two tables:
 * one for the single source that a sound must have, one for its options. Layers are read by
 * recursion, and references to other sounds are looked up in this book and then in another.
 * Helpers throw plain errors without a place, to which the reading of the map adds the key and the
 * line.
 */
#include "pack/steps/sound/recipe_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "engine/audio/audio.h"
#include "engine/core/read_context.h"
#include "pack/steps/sound/samples.h"
#include "pack/steps/sound/words.h"

namespace Pack::Sound {
namespace {

using Engine::Value;

constexpr float kLowestHertz = 20;
constexpr float kHighestHertz = 12000;

// A row of a lookup table. The same rows give the names that an error message lists.
template <class T>
struct Choice {
    std::string_view name;
    T value;
};

constexpr Choice<Source> kSources[] = {
    {"sine", Source::Sine},    {"triangle", Source::Triangle}, {"square", Source::Square}, {"saw", Source::Saw},
    {"bell", Source::Bell},    {"noise", Source::Noise},       {"hiss", Source::Hiss},     {"voice", Source::Voice},
    {"notes", Source::Notes},  {"drum", Source::Drum},         {"sox", Source::Sox},       {"like", Source::Like},
    {"layers", Source::Layers}};

constexpr Choice<Shape> kShapes[] = {{"pluck", Shape::Pluck},
                                     {"fade", Shape::Fade},
                                     {"hold", Shape::Hold},
                                     {"swell", Shape::Swell},
                                     {"rise", Shape::Rise}};

// Both bounds are allowed. The error names neither key nor line, because `Read` adds them.
float Number(const Value& from, float low, float high) {
    if (from.IsNumber() && from.Float() >= low && from.Float() <= high) return from.Float();
    throw std::runtime_error(fmt::format("expected a number from {} to {}", low, high));
}

/// The items of a list count as words.
std::string TextOf(const Value& from) {
    if (from.IsText()) return from.Text();
    if (from.IsNumber()) return fmt::format("{}", from.Number());
    if (!from.IsList()) throw std::runtime_error("expected a text");
    std::string text;
    // A list such as [300, 900] becomes "300 900 ", which `Words` later splits again, so lists and
    // plain text are read alike.
    for (const Value& item : from.Items()) text += TextOf(item) + " ";
    return text;
}

// `deepest` differs by use: 24 semitones for vibrato, but 1 for tremolo.
Wobble WobbleOf(const Value& from, float deepest) {
    if (!from.IsList() || from.Size() != 2) throw std::runtime_error("expected [times a second, depth]");
    return {Number(from.Items()[0], 0.01f, 400), Number(from.Items()[1], 0, deepest)};
}

/// A number, or a note such as "A4", "F#5" or "Bb3".
float Hertz(const std::string& word) {
    static const std::regex kNote("([A-G])([#b]?)([0-8])");
    if (std::smatch note; std::regex_match(word, note, kNote)) {
        // The spaces stand for the black keys, so a letter's position is its semitone above C: F
        // is 5 and A is 9.
        const int step = std::string_view("C D EF G A B").find(note.str(1)) + (note[2] == "#") - (note[2] == "b");
        // Counted from A4: F#5 is 6 - 9 + 12 = 9 semitones up, about 740 Hz. Notes skip the range
        // check below, but `RetuneOscillator` clamps them later: C0, at 16.4 Hz, ends up as 20.
        return 440 * PitchRatio(step - 9 + 12 * (std::stoi(note[3]) - 4));
    }
    char* end = nullptr;
    const float hertz = std::strtof(word.c_str(), &end);
    // The whole word must be used up, so "300x" is refused although it starts with a number.
    if (*end == '\0' && hertz >= kLowestHertz && hertz <= kHighestHertz) return hertz;
    throw std::runtime_error(fmt::format("'{}' is neither a note such as F#5 nor 20 to 12000 hertz", word));
}

using Reader = void (*)(const Value&, Recipe&);

// Where 0 means "not given" and would change the sense, as for `length`, `repeat`, `every` and
// `loop`, the lowest allowed number is above 0. The lambdas capture nothing, which lets them be
// plain function pointers in a constant table.
constexpr Choice<Reader> kOptions[] = {
    {"on", [](const Value& from, Recipe& to) { to.on = TextOf(from); }},
    {"tempo", [](const Value& from, Recipe& to) { to.tempo = Number(from, 20, 2000); }},
    {"who", [](const Value& from, Recipe& to) { to.who = TextOf(from); }},
    {"length", [](const Value& from, Recipe& to) { to.length = Number(from, 0.005f, 30); }},
    {"shape", [](const Value& from, Recipe& to) { to.shape = Named(kShapes, TextOf(from), "shape").value; }},
    {"vibrato", [](const Value& from, Recipe& to) { to.vibrato = WobbleOf(from, 24); }},
    {"pitch", [](const Value& from, Recipe& to) { to.pitch = Number(from, -24, 24); }},
    {"speed", [](const Value& from, Recipe& to) { to.speed = Number(from, 0.25f, 4); }},
    {"reverse", [](const Value& from, Recipe& to) { to.reverse = from.Bool(); }},
    {"tremolo", [](const Value& from, Recipe& to) { to.tremolo = WobbleOf(from, 1); }},
    {"muffle", [](const Value& from, Recipe& to) { to.muffle = Number(from, 100, kHighestHertz); }},
    {"room", [](const Value& from, Recipe& to) { to.room = Number(from, 0, 1); }},
    {"fx", [](const Value& from, Recipe& to) { to.fx = TextOf(from); }},
    {"repeat", [](const Value& from, Recipe& to) { to.repeat = static_cast<int>(Number(from, 1, 400)); }},
    {"every", [](const Value& from, Recipe& to) { to.every = Number(from, 0.004f, 30); }},
    {"step", [](const Value& from, Recipe& to) { to.step = Number(from, -12, 12); }},
    {"scatter", [](const Value& from, Recipe& to) { to.scatter = Number(from, 0, 24); }},
    {"decay", [](const Value& from, Recipe& to) { to.decay = Number(from, 0.1f, 1.2f); }},
    {"at", [](const Value& from, Recipe& to) { to.at = Number(from, 0, 30); }},
    {"volume", [](const Value& from, Recipe& to) { to.volume = Number(from, 0.01f, 2); }},
    {"loop", [](const Value& from, Recipe& to) { to.loop = Number(from, 0.25f, 30); }}};

/// Keys that would silently do nothing are mistakes.
void CheckOptionsFit(const Value& from, const Recipe& recipe) {
    // Looks at whether the key was written, not at its value, so an option that repeats its
    // default is still refused where it does not fit.
    const auto require = [&](std::string_view key, bool fits, std::string_view needs) {
        if (from.Find(key) && !fits) throw RecipeError(from, fmt::format("'{}' goes only with {}", key, needs));
    };
    require("on", recipe.source == Source::Notes, "'notes'");
    require("tempo", recipe.source == Source::Notes, "'notes' (others take 'speed')");
    require("who", recipe.source == Source::Voice, "'voice' (others take 'pitch')");
    require("vibrato", recipe.IsOscillator(), "a tone or a noise");
    for (const char* key : {"step", "scatter", "decay"})
        require(key, recipe.repeat > 0 || recipe.every > 0, "'repeat'");
}

/// An oscillator is retuned rather than resampled, so that it keeps its `length`.
void RetuneOscillator(Recipe& recipe) {
    // The pitch is taken out of the recipe as it is applied, so that it cannot be applied a second
    // time. With a pitch of 12, 440 Hz becomes 880, while 8000 Hz stops at 12000.
    const float ratio = PitchRatio(std::exchange(recipe.pitch, 0));
    for (float& hertz : recipe.hertz) hertz = std::clamp(hertz * ratio, kLowestHertz, kHighestHertz);
}

/// A lone source with `loop` stands for a loop of that one layer.
Recipe AsOnlyLayer(Recipe layer) {
    // Volume and loop move to the outer recipe: left on the layer as well, the volume would count
    // twice. The other options stay with the layer. `source` is already `Layers` by default.
    Recipe loop{.volume = std::exchange(layer.volume, 1), .loop = std::exchange(layer.loop, 0)};
    loop.parts = {std::make_shared<Recipe>(std::move(layer))};
    return loop;
}

}  // namespace

std::shared_ptr<const Recipe> RecipeBook::Get(const std::string& name) {
    if (m_recipes.contains(name)) return m_recipes[name];
    // Marks the sound as being read, so that `KeyOf` passes over it. If a is like b and b is like
    // a, the second lookup does not find a here and turns to the library, which ends the circle.
    m_reading.insert(name);
    try {
        // The right side is evaluated first, so a throw leaves no empty entry in the cache for a
        // later call to return.
        m_recipes[name] = std::make_shared<Recipe>(Read(m_sounds[name]));
    } catch (...) {
        // Without this, a sound that failed once would stay hidden from every later lookup.
        m_reading.erase(name);
        throw;
    }
    m_reading.erase(name);
    return m_recipes[name];
}

Recipe RecipeBook::Read(const Value& from) {
    if (from.IsText() || from.IsList()) {
        Value spelledOut;
        // Keeps the line of the short form, so that errors in it still point into the file.
        spelledOut.source = from.source;
        spelledOut.Set(from.IsText() ? "like" : "layers", from);
        return Read(spelledOut);
    }

    Recipe recipe;
    int sources = 0;
    // Options may come before or after the source, so whether they fit together is checked only
    // after the loop.
    for (std::size_t i = 0; i < from.Size(); ++i) {
        const std::string& key = from.Keys()[i];
        const auto* source = std::ranges::find(kSources, key, &Choice<Source>::name);
        try {
            if (source == std::end(kSources)) {
                Named(kOptions, key, "option").value(from[key], recipe);
            } else {
                ReadSource(source->value, from[key], recipe);
                ++sources;
            }
        } catch (const RecipeError&) {
            // Already has the line of the inner sound where it arose. It derives from
            // `std::runtime_error`, so it must be caught first, or the handler below would give it
            // the outer line.
            throw;
        } catch (const std::runtime_error& error) {
            throw RecipeError(from, fmt::format("{}: {}", key, error.what()));
        }
    }
    // Counts keys, so two sources in one map are refused just as none is.
    if (sources != 1) throw RecipeError(from, "a sound has exactly one of: " + NamesOf(kSources));
    CheckOptionsFit(from, recipe);
    if (recipe.IsOscillator()) RetuneOscillator(recipe);
    // `loop` belongs only on layers, so a recipe that already has layers keeps it and any other
    // source is wrapped.
    return recipe.loop > 0 && recipe.source != Source::Layers ? AsOnlyLayer(std::move(recipe)) : recipe;
}

void RecipeBook::ReadSource(Source source, const Value& from, Recipe& recipe) {
    recipe.source = source;
    if (source == Source::Like) {
        // The found recipe is shared, not copied, so it must stay unchanged once it is read.
        recipe.parts = {FindLike(from)};
    } else if (source == Source::Layers) {
        if (!from.IsList() || from.Size() == 0) throw std::runtime_error("expected a list of sounds");
        // Each layer goes through `Read` in full, so it may itself be a bare name, a list or a
        // map.
        for (const Value& layer : from.Items()) recipe.parts.push_back(std::make_shared<Recipe>(Read(layer)));
    } else if (source > Source::Hiss) {
        // Relies on the order of `Source`: everything after `Hiss` that gets here keeps its text
        // for later.
        recipe.text = TextOf(from);
    } else {
        for (const std::string& word : Words(TextOf(from))) recipe.hertz.push_back(Hertz(word));
        // An empty list must not pass, as `IsOscillator` tells an oscillator by its having
        // frequencies.
        if (recipe.hertz.empty()) throw std::runtime_error("expected frequencies, such as '300 900'");
    }
}

/// A sound is never like itself, so that "pop: pop" takes the library's.
std::shared_ptr<const Recipe> RecipeBook::FindLike(const Value& reference) {
    const std::string text = TextOf(reference);
    const std::size_t mark = text.find('#');
    // Without a '#', `mark` is `npos`, and adding 1 wraps it to 0: the whole text is then the
    // name. "animals#cow" gives "cow".
    const std::string name = text.substr(mark + 1);
    // A bare name is sought in this file first; one with a file before the '#' goes straight to
    // that file.
    if (const std::string key = KeyOf(name); mark == text.npos && !key.empty()) return Get(key);

    RecipeBook& other = m_open(mark == text.npos ? kLibrary : text.substr(0, mark), reference.source.line);
    if (const std::string key = other.KeyOf(name); !key.empty()) return other.Get(key);

    std::vector<std::string> names(other.m_sounds.Keys().begin(), other.m_sounds.Keys().end());
    names.insert(names.end(), m_sounds.Keys().begin(), m_sounds.Keys().end());
    // The name itself can be in the list when its sound is the one being read, and would make a
    // useless suggestion.
    std::erase(names, name);
    throw RecipeError(
        reference, fmt::format("no other sound '{}' to be like (nearest: {})", name, Engine::NearestName(name, names)));
}

std::string RecipeBook::KeyOf(std::string_view name) const {
    for (const std::string& key : m_sounds.Keys()) {
        // The first key that matches wins, whether by its full name or by its clip name.
        if ((key == name || Engine::Audio::ClipNameOf(key) == name) && !m_reading.contains(key)) return key;
    }
    return {};
}

}  // namespace Pack::Sound
