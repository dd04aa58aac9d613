// How curves and gradients are spelled in data. Both are lists whose items may leave their time out.

#include "engine/core/type.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"

namespace Engine {
namespace {

// Three items get times 0, 0.5 and 1. The count must not be 0, as the subtraction is unsigned and
// would wrap.
float EvenTime(size_t index, size_t count) {
    return InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(index));
}

// The map form of a curve. A bare list fills only `keys` and leaves the other two at their
// defaults.
struct WrittenCurve {
    static void Describe(Type<WrittenCurve>& type) {
        type.Field("keys", &WrittenCurve::keys);
        type.Field("linear", &WrittenCurve::linear);
        type.Field("wrap", &WrittenCurve::wrap);
    }

    // One number is a value, two are time and value, a third is a slope for both sides, and a
    // fourth makes them separate in and out slopes.
    std::vector<std::vector<float>> keys;
    bool linear = false;
    Curve::Wrap wrap = Curve::Wrap::Clamp;
};

/// Nothing when a key has too few or too many numbers, or comes out of turn.
std::optional<Curve> BuildCurve(const WrittenCurve& written) {
    std::vector<Vec2> points;
    for (const std::vector<float>& key : written.keys) {
        if (key.empty() || key.size() > 4) return std::nullopt;
        // Each earlier key added one point, so points.size() is the index of this key. A lone
        // value takes its time from its place in the whole list, even among timed keys.
        const Vec2 point =
            key.size() == 1 ? Vec2(EvenTime(points.size(), written.keys.size()), key[0]) : Vec2(key[0], key[1]);
        // Equal times pass, which allows a jump.
        if (!points.empty() && point.x < points.back().x) return std::nullopt;
        points.push_back(point);
    }

    // The points are already in order and AddKey keeps ties in turn, so keys[i] still belongs to
    // written.keys[i] below.
    std::vector<Curve::Key> keys = (written.linear ? Curve::Polyline(points) : Curve::Smooth(points)).Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (written.keys[i].size() < 3) continue;
        keys[i].inSlope = written.keys[i][2];
        // With three numbers the last one is also index 2, so both sides get the same slope.
        keys[i].outSlope = written.keys[i].back();
    }
    return Curve(keys, written.wrap);
}

}  // namespace

std::string Codec<Curve>::Name() { return "curve"; }

void Codec<Curve>::Read(const Value& from, Curve& to, ReadContext& context) {
    WrittenCurve written;
    if (from.IsMap()) {
        Codec<WrittenCurve>::Read(from, written, context);
    } else {
        Codec<decltype(written.keys)>::Read(from, written.keys, context);
    }
    const std::optional<Curve> curve = BuildCurve(written);
    // On failure `to` keeps its old value.
    if (!curve) return context.FailExpected(from, "values, or [time, value] keys in order of time");
    to = *curve;
}

Value Codec<Curve>::Write(const Curve& from) {
    WrittenCurve written{.wrap = from.Wrapping()};
    // Writing both slopes makes reading replace the computed ones, so `linear` need not be stored.
    for (const Curve::Key& key : from.Keys()) written.keys.push_back({key.time, key.value, key.inSlope, key.outSlope});
    return WriteValue(written);
}

std::string Codec<Gradient>::Name() { return "gradient"; }

void Codec<Gradient>::Read(const Value& from, Gradient& to, ReadContext& context) {
    const std::span<const Value> items = Detail::ReadItems(from, context);
    std::vector<Gradient::Stop> stops;
    for (const Value& item : items) {
        Gradient::Stop& stop = stops.emplace_back();
        // The even time is set first and stands unless the item brings its own.
        stop.time = EvenTime(stops.size() - 1, items.size());
        const bool hasTime = item.IsList() && item.Size() == 2;
        if (hasTime) Codec<float>::Read(item.Items().front(), stop.time, context);
        Codec<Color>::Read(hasTime ? item.Items().back() : item, stop.color, context);
    }
    // The constructor sorts the stops, so unlike curve keys they may be written out of order.
    to = Gradient(stops);
}

Value Codec<Gradient>::Write(const Gradient& from) {
    Value list = Value::List();
    for (const Gradient::Stop& stop : from.Stops())
        list.Append(Value::List({WriteValue(stop.time), WriteValue(stop.color)}));
    return list;
}

}  // namespace Engine
