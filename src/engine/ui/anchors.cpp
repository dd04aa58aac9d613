/*
 * Reads and writes anchors, rectangle points and insets as data. Text is looked up in one table of
 * named places, while numbers go through a shared reader that widens one or two of them to four.
 * Anchors may use the whole table, points only its first part, and insets have no names. Writing
 * gives numbers, so a name that was read comes back as its coordinates.
 */
#include "engine/ui/anchors.h"

#include <algorithm>

namespace Engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr NamedAnchors Point(std::string_view name, float x, float y) { return {name, {{x, y}, {x, y}}}; }

/// The points come first: they also name pivots.
constexpr size_t kPointCount = 9;
// A new point must go before "stretch" and raise kPointCount, or RectPoint will not find it. A
// span among the first nine would lend a pivot only its min corner.
constexpr NamedAnchors kNamedAnchors[] = {
    Point("center", 0.5f, 0.5f),
    Point("left", 0, 0.5f),
    Point("right", 1, 0.5f),
    Point("top", 0.5f, 1),
    Point("bottom", 0.5f, 0),
    Point("top-left", 0, 1),
    Point("top-right", 1, 1),
    Point("bottom-left", 0, 0),
    Point("bottom-right", 1, 0),
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

// A name that is not found is reported together with the names this table allows, so a pivot is
// not offered "stretch". The result is then the default, the centre.
Anchors ReadName(const Value& from, std::span<const NamedAnchors> table, ReadContext& context) {
    const auto found = std::ranges::find(table, from.Text(), &NamedAnchors::name);
    if (found != table.end()) return found->anchors;
    std::vector<std::string> names;
    for (const NamedAnchors& entry : table) names.emplace_back(entry.name);
    context.FailUnknown(from, "place", from.Text(), names);
    return {};
}

/// Four numbers; two stand for both halves, and one for all.
Vec4 ReadTwoPairs(const Value& from, ReadContext& context) {
    if (from.Size() == 4) {
        Vec4 numbers;
        Codec<Vec4>::Read(from, numbers, context);
        return numbers;
    }
    // The pair is used twice: [0.2, 0.8] becomes 0.2, 0.8, 0.2, 0.8, which as anchors is a single
    // point with min equal to max.
    Vec2 pair;
    Codec<Vec2>::Read(from, pair, context);
    return {pair, pair};
}

}  // namespace

std::string Codec<Anchors>::Name() { return "anchor (top-left, stretch, ..., [x, y] or [minX, minY, maxX, maxY])"; }

void Codec<Anchors>::Read(const Value& from, Anchors& to, ReadContext& context) {
    if (from.IsText()) {
        to = ReadName(from, kNamedAnchors, context);
        return;
    }
    const Vec4 numbers = ReadTwoPairs(from, context);
    to = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

Value Codec<Anchors>::Write(const Anchors& from) { return WriteValue(Vec4(from.min, from.max)); }

std::string Codec<RectPoint>::Name() { return "point (center, top-left, ... or [x, y])"; }

void Codec<RectPoint>::Read(const Value& from, RectPoint& to, ReadContext& context) {
    if (!from.IsText()) return Codec<Vec2>::Read(from, to.fraction, context);
    to.fraction = ReadName(from, std::span(kNamedAnchors).first(kPointCount), context).min;
}

Value Codec<RectPoint>::Write(const RectPoint& from) { return WriteValue(from.fraction); }

std::string Codec<Insets>::Name() { return "insets (a number, [x, y] or [left, bottom, right, top])"; }

void Codec<Insets>::Read(const Value& from, Insets& to, ReadContext& context) {
    const Vec4 numbers = ReadTwoPairs(from, context);
    // [10, 20] gives left 10, bottom 20, right 10 and top 20.
    to = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Value Codec<Insets>::Write(const Insets& from) {
    // Must keep the order in which Read takes them.
    return WriteValue(Vec4(from.left, from.bottom, from.right, from.top));
}

}  // namespace Engine
