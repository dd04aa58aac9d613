/*
 * Turns the words of a script into `Condition`s: a test that can be asked again and again, and a
 * text that explains a failure. The closures look at the running app on each call, so a condition
 * may be made before its object exists. Sounds and log lines are judged against tallies in
 * `Conditions`, which `BeginAction` marks as spent. Those closures hold `this`, so the
 * `Conditions` object must outlive them.
 */
#include "play/conditions.h"

#include <fmt/ranges.h>

#include "engine/audio/audio.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "play/fields.h"
#include "play/targets.h"

namespace Play {
namespace {

using namespace Engine;

Condition Not(Condition condition) {
    // The explanation is passed on unchanged: it tells what is there, which is just what a failed
    // "not" has to report.
    return {[holds = condition.holds] { return !holds(); }, condition.explain};
}

Condition SceneLoaded(std::string name) {
    const auto explain = [] {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : Scenes::Loaded()) names.push_back(scene->Name());
        return fmt::format("loaded: {}", fmt::join(names, ", "));
    };
    return {[name] { return static_cast<bool>(Scenes::Find(name)); }, explain};
}

Condition Visible(std::string target) {
    const auto explain = [target]() -> std::string {
        try {
            // Called for the `Failure` it may throw, whose text becomes the explanation. If
            // nothing throws, the target is there, which is what a failed "gone" needs to say.
            Targets::Locate(target);
            return Targets::FindOne(target).Path() + " is visible";
        } catch (const Failure& reason) {
            return reason.what();
        }
    };
    return {[target] { return Targets::IsVisible(target); }, explain};
}

/// From an object, or else from a loaded asset of that name or key. Nothing while there is neither.
std::optional<Value> ReadFieldOf(const std::string& target, const std::string& path) {
    // Objects win over assets, and the first of several objects is read.
    if (const auto objects = Targets::Find(target); !objects.empty()) return ReadField(*objects.front(), path);
    for (const Ref<Asset>& asset : AssetCache::All()) {
        if (!asset.As<DataAsset>()) continue;
        // A cache key fits by its ending: the target "tunes" matches a key that ends in ":tunes".
        if (asset->Name() == target || asset->CacheKey().ends_with(":" + target)) return ReadField(*asset, path);
    }
    return std::nullopt;
}

Condition FieldIs(Words& words) {
    const std::string target = words.Take("a target");
    const std::string path = words.Take("Type.field");
    const std::string comparison = words.Take("a comparison");
    const std::string expected = words.Take("a value");
    const auto holds = [=] {
        const std::optional<Value> value = ReadFieldOf(target, path);
        // A missing object makes the condition false for any comparison, even "!=".
        return value && Compare(*value, comparison, expected);
    };
    const auto explain = [=] {
        const std::optional<Value> value = ReadFieldOf(target, path);
        return value ? "it is " + value->ToString() : fmt::format("there is no object or data asset '{}'", target);
    };
    return {holds, explain};
}

}  // namespace

Condition Conditions::Parse(Words& words) {
    const std::string& kind = words.Take("a condition");
    // Parses the rest as a condition of its own, so "not" can stand before any kind, another "not"
    // included.
    if (kind == "not") return Not(Parse(words));
    if (kind == "scene") return SceneLoaded(words.Take("a scene's name"));
    if (kind == "visible") return Visible(words.Take("a target"));
    if (kind == "gone") return Not(Visible(words.Take("a target")));
    if (kind == "sound") return Sound(words.Take("a sound's name"));
    if (kind == "log") return Logged(words.Take("a text"));
    if (kind == "field") return FieldIs(words);
    if (kind == "quit") return {[] { return Runtime::Current().QuitRequested(); }};
    throw Failure("unknown condition '{}' (not, scene, visible, gone, sound, log, field, quit)", kind);
}

Condition Conditions::Sound(std::string name) {
    // `HasNews` must come first: it also stores the count that `BeginAction` will spend. With 2
    // plays spent, a third is news; a sound still playing holds regardless.
    return {[this, name] { return m_sounds[name].HasNews(Audio::TimesPlayed(name)) || Audio::IsPlaying(name); },
            [] { return fmt::format("played so far: {}", fmt::join(Audio::PlayedNames(), ", ")); }};
}

Condition Conditions::Logged(std::string text) {
    return {[this, text] { return m_logLines[text].HasNews(m_journal.CountContaining(text)); }};
}

void Conditions::BeginAction() {
    for (auto* tallies : {&m_sounds, &m_logLines}) {
        // Spends what a condition last counted, not what has happened since. If a check found 3
        // lines and a fourth was logged later, 4 > 3 is still news.
        for (auto& [name, tally] : *tallies) tally.spent = tally.found;
    }
}

}  // namespace Play
