/*
 * Converts parsed data to and from bools, texts, vectors, rotations, colours, rectangles and
 * bounds. The codec templates for integers, enums, lists, references and events lean on the Detail
 * helpers here, which do the work that does not depend on the type. Readers report a value of the
 * wrong form through the ReadContext. The context also decides how strict they are: authored data
 * may use shorthands that other data may not, and a dry context checks references by type, without
 * objects.
 */
#include "engine/core/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Reads a list of `least` to `to.size()` numbers. Those left out keep their values.
bool ReadNumbers(const Value& from, std::span<float> to, size_t least, std::string_view expected,
                 ReadContext& context) {
    // Length and item kinds are both checked before the first write, so a failed read leaves `to`
    // untouched.
    const bool fits = from.IsList() && from.Size() >= least && from.Size() <= to.size();
    if (!fits || !std::ranges::all_of(from.Items(), &Value::IsNumber)) {
        context.FailExpected(from, expected);
        return false;
    }
    std::ranges::transform(from.Items(), to.begin(), &Value::Float);
    return true;
}

template <class Vector>
void ReadVector(const Value& from, Vector& to, size_t least, ReadContext& context) {
    std::array<float, Vector::length()> numbers;
    // A lone number fills every component; otherwise the current values go in first, so that a
    // list may stop short. With a Vec3 of (1, 2, 3), [7, 8] gives (7, 8, 3) and 5 gives (5, 5, 5).
    for (int i = 0; i < Vector::length(); ++i) numbers[i] = from.IsNumber() ? from.Float() : to[i];
    if (!from.IsNumber() && !ReadNumbers(from, numbers, least, Codec<Vector>::Name(), context)) return;
    for (int i = 0; i < Vector::length(); ++i) to[i] = numbers[i];
}

Value WriteNumbers(std::initializer_list<double> numbers) {
    return Value::List(std::vector<Value>(numbers.begin(), numbers.end()));
}

}  // namespace

std::string Codec<bool>::Name() { return "true or false"; }
Value Codec<bool>::Write(const bool& from) { return from; }
void Codec<bool>::Read(const Value& from, bool& to, ReadContext& context) {
    if (!from.IsBool()) return context.FailExpected(from, Name());
    to = from.Bool();
}

std::string Codec<std::string>::Name() { return "text"; }
Value Codec<std::string>::Write(const std::string& from) { return from; }
void Codec<std::string>::Read(const Value& from, std::string& to, ReadContext& context) {
    // Null is taken as well, so a field left blank is not reported.
    if (from.IsText() || from.IsNull()) {
        to = from.Text();
    } else if (from.IsInteger() && context.IsAuthored()) {  // YAML cannot tell the name 3 from the number
        to = from.ToString();
    } else {
        context.FailExpected(from, "a text");
    }
}

std::string Codec<Value>::Name() { return "any data"; }
Value Codec<Value>::Write(const Value& from) { return from; }
void Codec<Value>::Read(const Value& from, Value& to, ReadContext&) { to = from; }

std::string Codec<Vec2>::Name() { return "[x, y]"; }
Value Codec<Vec2>::Write(const Vec2& from) { return WriteNumbers({from.x, from.y}); }
void Codec<Vec2>::Read(const Value& from, Vec2& to, ReadContext& context) { ReadVector(from, to, 2, context); }

std::string Codec<Vec3>::Name() { return "[x, y, z]"; }
Value Codec<Vec3>::Write(const Vec3& from) { return WriteNumbers({from.x, from.y, from.z}); }
void Codec<Vec3>::Read(const Value& from, Vec3& to, ReadContext& context) { ReadVector(from, to, 2, context); }

std::string Codec<Vec4>::Name() { return "[x, y, z, w]"; }
Value Codec<Vec4>::Write(const Vec4& from) { return WriteNumbers({from.x, from.y, from.z, from.w}); }
void Codec<Vec4>::Read(const Value& from, Vec4& to, ReadContext& context) { ReadVector(from, to, 4, context); }

std::string Codec<Quat>::Name() { return "degrees, or [x, y, z] degrees"; }
Value Codec<Quat>::Write(const Quat& from) { return WriteValue(ToEuler(from)); }
void Codec<Quat>::Read(const Value& from, Quat& to, ReadContext& context) {
    // The third angle counts only for a lone number: 90 becomes (0, 0, 90). A list must have
    // exactly three items, and these replace all three angles.
    std::array<float, 3> angles = {0, 0, from.Float()};
    if (from.IsNumber() || ReadNumbers(from, angles, 3, Name(), context))
        to = FromEuler(angles[0], angles[1], angles[2]);
}

std::string Codec<Color>::Name() { return "a colour such as \"#rrggbb\", in quotes"; }
Value Codec<Color>::Write(const Color& from) { return ToHex(from); }
void Codec<Color>::Read(const Value& from, Color& to, ReadContext& context) {
    // The fourth channel starts at 1, so [1, 0, 0] becomes (1, 0, 0, 1).
    std::array<float, 4> channels = {1, 1, 1, 1};
    // A text that is not a colour falls through to ReadNumbers, which reports it because it is not
    // a list.
    if (const auto parsed = ParseColor(from.Text())) {
        to = *parsed;
    } else if (ReadNumbers(from, channels, 3, Name(), context)) {
        to = {channels[0], channels[1], channels[2], channels[3]};
    }
}

std::string Codec<Rect>::Name() { return "[x, y, width, height]"; }
Value Codec<Rect>::Write(const Rect& from) { return WriteNumbers({from.x, from.y, from.width, from.height}); }
void Codec<Rect>::Read(const Value& from, Rect& to, ReadContext& context) {
    std::array<float, 4> numbers{};
    if (ReadNumbers(from, numbers, 4, Name(), context)) to = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Codec<Bounds>::Name() { return "{center: [x, y], size: [x, y]}"; }
Value Codec<Bounds>::Write(const Bounds& from) {
    Value map;
    map.Set("center", WriteValue(from.center));
    map.Set("size", WriteValue(from.Size()));
    return map;
}
void Codec<Bounds>::Read(const Value& from, Bounds& to, ReadContext& context) {
    const Value* center = from.Find("center");
    // Comparing the size with the number of known keys refuses any other key: with `center`,
    // `size` and a third key, 3 is not 2. Only `size` is required; without `center` the old centre
    // stays.
    if (!from.Find("size") || from.Size() != (center ? 2 : 1)) return context.FailExpected(from, Name());
    // Starts at zero so that a list of two gives no depth: [4, 2] ends as extents (2, 1, 0).
    Vec3 size{0};
    Codec<Vec3>::Read(from["size"], size, context);
    to.extents = size / 2.0f;
    if (center) Codec<Vec3>::Read(*center, to.center, context);
}

namespace Detail {

std::optional<int64_t> ReadInteger(const Value& from, int64_t lowest, uint64_t highest, ReadContext& context) {
    // A double holds every whole number up to 2^53, about 9.007e15, exactly. Below this limit 3.0
    // converts without loss, while 3.5 fails the `trunc` test.
    constexpr double kLargestExact = 9e15;
    const bool wholeNumber =
        from.IsNumber() && std::abs(from.Number()) < kLargestExact && std::trunc(from.Number()) == from.Number();
    if (from.IsInteger() || wholeNumber) {
        const int64_t number = from.IsInteger() ? from.Integer() : static_cast<int64_t>(from.Number());
        // `highest` is unsigned, so a plain `<=` would turn -5 into a huge number and refuse it
        // even for a signed type. `cmp_less_equal` compares the true values.
        if (number >= lowest && std::cmp_less_equal(number, highest)) return number;
    }
    context.FailExpected(from, "a whole number");
    return std::nullopt;
}

std::optional<int> ReadEnumerator(const Value& from, const std::vector<Enumerator>& enumerators, ReadContext& context) {
    std::vector<std::string> names;
    for (const Enumerator& enumerator : enumerators) {
        // Integers match by value, anything else by name. Each miss adds its name, so the report
        // at the end can offer the whole list.
        if (from.IsInteger() ? from.Integer() == enumerator.value : from.Text() == enumerator.name)
            return enumerator.value;
        names.push_back(enumerator.name);
    }
    // A newer server may know numbers that this version does not.
    if (from.IsInteger() && !context.IsAuthored()) return static_cast<int>(from.Integer());
    context.FailUnknown(from, "enumerator", from.ToString(), names);
    return std::nullopt;
}

std::string ListEnumerators(const std::vector<Enumerator>& enumerators) {
    std::string list;
    for (const Enumerator& enumerator : enumerators) list += (list.empty() ? "" : "|") + enumerator.name;
    return list;
}

std::span<const Value> ReadItems(const Value& from, ReadContext& context) {
    if (from.IsList() || from.IsNull()) return from.Items();
    // The span points at `from` itself and is valid only while that lives. A lone map counts too,
    // so an event with a single bound call needs no list.
    if (context.IsAuthored()) return {&from, 1};
    context.FailExpected(from, "a list");
    return {};
}

// Null comes back for a null path, for a dry context, for a path that leads to nothing, and for
// one that leads only to other kinds. Just the last case is reported here.
Object* ReadReference(const Value& path, const WantedReference& wanted, ReadContext& context) {
    if (path.IsNull()) return nullptr;
    if (context.IsDry()) {
        const std::vector<const TypeInfo*> types = context.ResolvePathTypes(path);
        // A described base is a base, so only what it does not find is asked of the thrown pointers.
        const TypeInfo& described = wanted.described();
        const auto isA = [&](const TypeInfo* type) { return type->IsA(described); };
        const auto convertsTo = [&](const TypeInfo* type) { return wanted.convertsTo(*type); };
        // One fitting type is enough. Every type goes through `isA` before the first goes through
        // `convertsTo`, which has to throw.
        if (types.empty() || std::ranges::any_of(types, isA) || std::ranges::any_of(types, convertsTo)) return nullptr;
    } else {
        const std::vector<Object*> candidates = context.ResolvePath(path);
        // The candidates are tried in the order in which ResolvePath gives them, and the first
        // accepted one wins.
        const auto found = std::ranges::find_if(candidates, wanted.accepts);
        if (found != candidates.end()) return *found;
        if (candidates.empty()) return nullptr;
    }
    context.Fail(path, fmt::format("'{}' has no {}", path.ToString(), DataName(wanted.type)));
    return nullptr;
}

// A target that is gone is written as null.
Value WriteReference(Handle target) { return target.Alive() ? Value(target.Get()->Name()) : Value(); }

}  // namespace Detail

}  // namespace Engine
