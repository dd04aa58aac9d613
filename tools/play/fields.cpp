/*
 * Reads a value from a live object by a dotted path and compares it with a script's text.
 * `ReadField` offers the path to `ReadIfOfType`, which matches the type's name, reads the field
 * and lets `Descend` follow the remaining steps. A path about another type gives nothing, so the
 * next component can be tried; an unknown field on a fitting type throws at once.
 */
#include "play/fields.h"

#include <algorithm>

#include "play/words.h"

namespace Play {
namespace {

using namespace Engine;

constexpr size_t kNone = std::string_view::npos;
/// Fields are floats, and a script spells them in decimals.
constexpr double kTolerance = 1e-4;

std::string_view TakeStep(std::string_view& path) {
    // Cuts the first step off the front: "position.x" gives "position" and leaves "x". Without a
    // dot the whole path is the step and nothing is left, which ends the callers' loops.
    const size_t dot = path.find('.');
    return std::exchange(path, dot == kNone ? "" : path.substr(dot + 1)).substr(0, dot);
}

/// What is left of the path after the name of the type or of one of its bases.
std::optional<std::string_view> AfterTypeName(const TypeInfo& type, std::string_view path) {
    // Drops one leading part of the type's name per round: a type "Game.Door" is tried as
    // "Game.Door", then as "Door", so "Door.open" leaves "open". The check for a dot after the
    // name keeps "Door" from matching "Doorway.open".
    for (std::string_view name = type.name; !name.empty(); TakeStep(name)) {
        if (path.starts_with(name) && path.substr(name.size()).starts_with('.')) return path.substr(name.size() + 1);
    }
    return type.base ? AfterTypeName(*type.base, path) : std::nullopt;
}

Value Descend(const Value& value, std::string_view step) {
    // Real entries come first, so a record with its own "size" or "x" gives that entry and not the
    // built-in meaning.
    if (const Value* entry = value.Find(step)) return *entry;
    if (step == "size") return static_cast<int64_t>(value.IsText() ? value.Text().size() : value.Size());
    // A negative index is not taken here and ends in the failure below.
    if (const auto index = ParseNumber(step); index && *index >= 0) return value[static_cast<size_t>(*index)];
    // The letters stand for positions: 'y' - 'x' is 1, the second item.
    if (step == "x" || step == "y" || step == "z") return value[static_cast<size_t>(step[0] - 'x')];
    throw Failure("{} has no '{}'", value.ToString(), step);
}

/// What data writes on the object itself, and so is no described field.
std::optional<Value> ReadBuiltIn(const Object& object, std::string_view name) {
    if (const auto* transform = dynamic_cast<const Transform*>(&object)) {
        if (name == "position") return WriteValue(transform->Position());
        // A rotation is a single number, the angle about z.
        if (name == "rotation") return WriteValue(transform->EulerAngles().z);
        if (name == "scale") return WriteValue(transform->LocalScale());
    }
    const auto* component = dynamic_cast<const Component*>(&object);
    return component && name == "enabled" ? std::optional<Value>(component->Enabled()) : std::nullopt;
}

/// Nothing when the path is about another type.
std::optional<Value> ReadIfOfType(Object& object, std::string_view path) {
    const TypeInfo& type = object.GetType();
    std::optional<std::string_view> steps = AfterTypeName(type, path);
    if (!steps) return std::nullopt;

    const std::string_view name = TakeStep(*steps);
    Value value;
    // A `dynamic_cast` to `void*` gives the start of the complete object, whichever base `object`
    // refers to. A described field wins over a built-in of the same name.
    if (const auto [field, address] = type.FindField(name, dynamic_cast<void*>(&object)); field) {
        value = field->codec->write(address);
    } else if (const std::optional<Value> builtIn = ReadBuiltIn(object, name)) {
        value = *builtIn;
    } else {
        std::vector<std::string> names;
        for (const FieldInfo* known : type.AllFields()) names.push_back(known->name);
        throw Failure("{} has no field '{}' (nearest: '{}')", type.name, name, NearestName(name, names));
    }
    while (!steps->empty()) value = Descend(value, TakeStep(*steps));
    return value;
}

bool Equals(const Value& actual, std::string_view expected) {
    // Compared as numbers only if both sides are numbers. A float 0.1 widens to about
    // 0.1000000015, so an exact match with "0.1" would fail.
    if (const std::optional<double> number = ParseNumber(expected); number && actual.IsNumber()) {
        return std::abs(actual.Number() - *number) <= kTolerance;
    }
    return (actual.IsText() ? actual.Text() : actual.ToString()) == expected;
}

bool Contains(const Value& actual, std::string_view expected) {
    if (actual.IsText()) return actual.Text().find(expected) != kNone;
    // Items are matched whole, by the same rules as "==", whereas a text is searched for a part.
    return std::ranges::any_of(actual.Items(), [&](const Value& item) { return Equals(item, expected); });
}

}  // namespace

Value ReadField(const SceneObject& object, std::string_view path) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (std::optional<Value> value = ReadIfOfType(*component, path)) return *value;
    }
    throw Failure("{} has no component for '{}'", object.Path(), path);
}

Value ReadField(Asset& asset, std::string_view path) {
    if (std::optional<Value> value = ReadIfOfType(asset, path)) return *value;
    throw Failure("{} is a {}, which does not fit '{}'", asset.Name(), asset.GetType().name, path);
}

bool Compare(const Value& actual, std::string_view comparison, std::string_view expected) {
    if (comparison == "==" || comparison == "=") return Equals(actual, expected);
    if (comparison == "!=") return !Equals(actual, expected);
    if (comparison == "contains") return Contains(actual, expected);

    const std::optional<double> number = ParseNumber(expected);
    // From here on both sides must be numbers. Ordering texts is a failure of the script, not a
    // false answer.
    if (!number || !actual.IsNumber())
        throw Failure("cannot tell whether {} {} {}", actual.ToString(), comparison, expected);
    // The tolerance holds for ordering too: 2.00005 against "2" counts as equal, so ">" is false
    // and ">=" is true.
    const bool equal = Equals(actual, expected);
    if (comparison == "<") return !equal && actual.Number() < *number;
    if (comparison == "<=") return equal || actual.Number() < *number;
    if (comparison == ">") return !equal && actual.Number() > *number;
    if (comparison == ">=") return equal || actual.Number() > *number;
    throw Failure("unknown comparison '{}'", comparison);
}

}  // namespace Play
