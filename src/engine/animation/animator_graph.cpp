/*
 * Reads a state machine from data into flat lists that refer to each other by index, and reports
 * unknown names through the context. Parameters and clips are read before states and transitions,
 * which look up names in both. Clips and states share the order of the "states" keys, so one index
 * serves for the two.
 */
#include "engine/animation/animator_graph.h"

#include <sstream>

#include "engine/animation/clip_reader.h"

namespace Engine {
namespace {

constexpr float kDefaultMix = 0.1f;  ///< seconds
// Bools and set triggers are held as 0 or 1, so a threshold half way tells them apart.
constexpr float kTrueAbove = 0.5f;
const std::vector<std::string> kSections = {"parameters", "states", "any", "mix"};

// A missing key leaves `to` at the default it already has.
template <class T>
void ReadIfGiven(const Value& from, T& to, ReadContext& context) {
    if (!from.IsNull()) Codec<T>::Read(from, to, context);
}

}  // namespace

void AnimatorGraph::Read(const Value& from, ReadContext& context) {
    for (const std::string& key : from.Keys()) {
        if (!std::ranges::count(kSections, key)) context.FailUnknown(from[key], "key", key, kSections);
    }
    const Value& written = from["states"];
    if (written.Keys().empty()) return context.FailExpected(from, "a map of states");
    ReadParameters(from["parameters"], context);
    ReadClips(written, context);
    State defaults{.mix = kDefaultMix};
    ReadIfGiven(from["mix"], defaults.mix, context);
    // Each state starts as a copy of `defaults`, so the file's "mix" applies wherever a state has
    // none of its own.
    for (const Value& state : written.Items()) states.push_back(ReadState(state, defaults, context));
    fromAnyState = ReadTransitions(from["any"], context);
}

void AnimatorGraph::ReadParameters(const Value& from, ReadContext& context) {
    for (const std::string& name : from.Keys()) {
        const Value& value = from[name];
        // A trigger starts from the value's number like the others; only the flag sets it apart.
        const bool isTrigger = value.Text() == "trigger";
        if (!isTrigger && !value.IsBool() && !value.IsNumber())
            context.FailExpected(value, "a bool, a number or trigger");
        parameters.push_back({name, value.IsBool() ? float(value.Bool()) : value.Float(), isTrigger});
    }
}

void AnimatorGraph::ReadClips(const Value& from, ReadContext& context) {
    // Turns a comma-separated list of paths into indices and adds each new path to `paths` once.
    // With `paths` holding only "Arm", the list "Body, Arm" adds "Body" and gives 1 and 0. Spaces
    // are skipped only in front of a path.
    const auto findTargets = [this](const std::string& names, const Value&) {
        std::vector<int> targets;
        std::istringstream list(names);
        for (std::string path; std::getline(list >> std::ws, path, ',');) {
            targets.push_back(int(std::ranges::find(paths, path) - paths.begin()));
            if (targets.back() == int(paths.size())) paths.push_back(path);
        }
        return targets;
    };
    const ClipDialect dialect{findTargets, {"sprite", "active"}, {"loop", "speed", "mix", "when", "next"}, true};
    for (const std::string& name : from.Keys()) {
        clips.push_back(ReadClip(name, from[name], dialect, clips, context));
        for (Clip::Switch& change : clips.back().switches) {
            for (Value& value : change.values) {
                if (change.name == "active" && !value.IsBool()) context.FailExpected(value, "true or false");
                // An integer is taken to be a number in `sprites` already. Anything else is read
                // as a sprite, appended, and replaced by its index: the third one appended becomes
                // 2.
                if (change.name != "sprite" || value.IsInteger()) continue;
                Codec<AssetRef<Sprite>>::Read(value, sprites.emplace_back(), context);
                value = int(sprites.size()) - 1;
            }
        }
    }
}

AnimatorGraph::State AnimatorGraph::ReadState(const Value& from, State state, ReadContext& context) const {
    state.transitions = ReadTransitions(from["when"], context);
    if (const Value* next = from.Find("next")) {
        // Added after the transitions of "when", so those win if both are ready in the same frame.
        state.transitions.push_back({.atEnd = true, .state = RequireState(*next, context)});
        state.loop = false;
    }
    // Read after "next", so a written "loop" overrides the false that "next" sets.
    ReadIfGiven(from["loop"], state.loop, context);
    ReadIfGiven(from["mix"], state.mix, context);
    // Text names a parameter that gives the speed while playing; a number is a fixed speed.
    if (const Value& speed = from["speed"]; speed.IsText()) {
        state.speedParameter = RequireParameter(speed.Text(), speed, context);
    } else {
        ReadIfGiven(speed, state.speed, context);
    }
    return state;
}

// Each key holds conditions joined by "&", and its value names the state to enter: "open & speed >
// 0.5" makes one transition with two conditions. The order of the keys is kept, and it decides
// which transition wins.
std::vector<AnimatorGraph::Transition> AnimatorGraph::ReadTransitions(const Value& from, ReadContext& context) const {
    if (!from.IsNull() && !from.IsMap()) context.FailExpected(from, "a map of conditions to states");
    std::vector<Transition> transitions;
    for (const std::string& conditions : from.Keys()) {
        Transition& transition = transitions.emplace_back(Transition{.state = RequireState(from[conditions], context)});
        std::istringstream list(conditions);
        for (std::string text; std::getline(list, text, '&');)
            ReadCondition(text, from[conditions], transition, context);
    }
    return transitions;
}

/// "open", "not open", "speed > 0.5", "speed < 0.5" or "end".
void AnimatorGraph::ReadCondition(const std::string& text, const Value& where, Transition& to,
                                  ReadContext& context) const {
    std::istringstream words(text);
    std::string name, comparison;
    words >> name;
    if (name == "end") {
        to.atEnd = true;
        return;
    }
    // A bare name means above 0.5 and "not" means below it, so "not open" holds while `open` is 0.
    // A comparison that follows replaces both the direction and the threshold.
    Condition condition{.above = name != "not", .threshold = kTrueAbove};
    if (!condition.above) words >> name;
    if (words >> comparison) {
        condition.above = comparison == ">";
        if (!(words >> condition.threshold) || (!condition.above && comparison != "<")) {
            return context.Fail(where, fmt::format("'{}' is not a condition like 'not open' or 'speed > 0.5'", text));
        }
    }
    if (const std::optional<int> parameter = RequireParameter(name, where, context)) {
        condition.parameter = *parameter;
        to.conditions.push_back(condition);
    }
}

int AnimatorGraph::RequireState(const Value& name, ReadContext& context) const {
    const std::optional<int> state = FindState(name.Text());
    if (!state) context.FailUnknown(name, "state", name.Text(), StateNames());
    // The fallback 0 is a valid index, since `Read` turns away an empty map of states.
    return state.value_or(0);
}

std::optional<int> AnimatorGraph::RequireParameter(std::string_view name, const Value& where,
                                                   ReadContext& context) const {
    const std::optional<int> parameter = FindParameter(name);
    if (!parameter) context.FailUnknown(where, "parameter", name, ParameterNames());
    return parameter;
}

// Searches the clips because states carry no name. This also lets a transition name a state that
// is yet to be read, as all clips are in place by then.
std::optional<int> AnimatorGraph::FindState(std::string_view name) const { return IndexByName(clips, name); }

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }

std::vector<std::string> AnimatorGraph::StateNames() const { return NamesOf(clips); }

std::vector<std::string> AnimatorGraph::ParameterNames() const { return NamesOf(parameters); }

}  // namespace Engine
