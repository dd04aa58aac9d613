// strokes/*.yaml: a template for each symbol of a table, with its strokes' points, corridors and curves.
// See docs/content.md.

#include <map>
#include <optional>

#include "engine/core/codec.h"
#include "pack/step.h"
#include "pack/steps/strokes/stroke_paths.h"

using namespace Engine;

namespace Pack {
namespace {

/// What a stroke becomes in its template.
struct Stroke {
    std::vector<Vec2> points;  ///< to pass, in order
    std::vector<std::vector<Vec2>> corridor;
    std::vector<Vec2> curve;  ///< key points of its curve; none when it is straight
    // Set by SymbolTemplate, since it depends on the stroke before; StrokeOf leaves it false.
    bool lift = false;        ///< it starts away from where the last one ended
};

// The comparison is written as a negated `> 0` so that a NaN is refused as well. The dereference
// at the end relies on job.Fail not returning.
float Positive(Job& job, const Value& file, const char* key) {
    const Value* value = file.Find(key);
    if (!value || !value->IsNumber() || !(value->Float() > 0))
        job.Fail(file, std::string("expected a positive `") + key + "`");
    return value->Float();
}

StrokePaths::Piece PieceOf(Job& job, const Value& item) {
    if (item.IsList() && item.Size() == 2) return {.point = {item[0].Float(), item[1].Float()}};
    const Value* arc = item.IsMap() ? item.Find("arc") : nullptr;
    if (!arc || arc->Size() != 6)
        job.Fail(item, "a stroke is made of points [x, y] and arcs {arc: [x, y, radius x, radius y, from, to]}");
    const Value& a = *arc;
    return {.arc = true,
            .point = {a[0].Float(), a[1].Float()},
            .radii = {a[2].Float(), a[3].Float()},
            .from = a[4].Float(),
            .to = a[5].Float()};
}

// `chord`, `spacing`, `corridorStep` and `halfWidth` are read from the file, so all its symbols
// share them. The points and the corridor are resampled separately from the same traced line,
// which lets the corridor be finer or coarser than the points.
Stroke StrokeOf(Job& job, const Value& pieces, const Value& file) {
    std::vector<StrokePaths::Piece> drawing;
    bool curved = false;
    for (const Value& item : pieces.Items()) {
        drawing.push_back(PieceOf(job, item));
        curved = curved || drawing.back().arc;
    }
    const std::vector<Vec2> line = StrokePaths::Trace(drawing, Positive(job, file, "chord"));
    // Counted after Trace has merged coinciding points, so [[0, 0], [0, 0]] fails here. Past this
    // check Resample returns at least a start and an end, which SymbolTemplate needs for front()
    // and back().
    if (line.size() < 2) job.Fail(pieces, "a stroke needs two points at least");
    Stroke stroke;
    stroke.points = StrokePaths::Resample(line, Positive(job, file, "spacing"));
    stroke.corridor = StrokePaths::Corridor(StrokePaths::Resample(line, Positive(job, file, "corridorStep")),
                                            Positive(job, file, "halfWidth"));
    if (curved) stroke.curve = stroke.points;
    return stroke;
}

/// A copy of `pattern` with the texts "$name" replaced by `fills`; a map's key whose value is a missing fill goes.
Value Filled(const Value& pattern, const std::map<std::string, Value>& fills) {
    // A text counts as a placeholder when all of it after the '$' is the name of a fill; one with
    // no fill stays as it is. A null fill removes the key in a map, but inside a list it goes in
    // as a null.
    if (pattern.IsText() && pattern.Text().starts_with('$')) {
        const auto fill = fills.find(pattern.Text().substr(1));
        if (fill != fills.end()) return fill->second;
    }
    if (pattern.IsMap()) {
        Value map = Value::Map();
        map.source = pattern.source;
        for (const std::string& key : pattern.Keys()) {
            const Value& item = pattern[key];
            if (item.IsText() && item.Text().starts_with('$') && fills.contains(item.Text().substr(1)) &&
                fills.at(item.Text().substr(1)).IsNull()) {
                continue;
            }
            map.Set(key, Filled(item, fills));
        }
        return map;
    }
    if (pattern.IsList()) {
        Value list = Value::List();
        list.source = pattern.source;
        for (const Value& item : pattern.Items()) list.Append(Filled(item, fills));
        return list;
    }
    return pattern;
}

Value PointsValue(const std::vector<Vec2>& points) {
    Value list = Value::List();
    for (const Vec2& point : points) list.Append(WriteValue(point));
    return list;
}

// Builds one symbol's template: the shape's own children first, then an object per stroke, and in
// parallel a list of connectors that refer to those objects by relative path. The names given here
// (StrokeN, P1 and so on, Curve) and the paths must therefore change together.
Value SymbolTemplate(Job& job, const Value& file, const std::string& code, int index, const Value& strokes) {
    constexpr float kLiftDistance = 0.8f;  // world units: further from the last end, and the finger must lift
    Value children = Value::List();
    for (const Value& child : file["shape"]["children"].Items()) {
        children.Append(Filled(child, {{"code", Value(code)}}));
    }
    Value connectors = Value::List();
    std::optional<Vec2> lastEnd;
    int number = 0;
    for (const Value& pieces : strokes.Items()) {
        Stroke stroke = StrokeOf(job, pieces, file);
        // The first stroke has no last end, so it lifts. After an end at (0, 0), a start at (0.5,
        // 0) carries on and one at (1, 0) lifts.
        stroke.lift = !lastEnd || Distance(*lastEnd, stroke.points.front()) > kLiftDistance;
        lastEnd = stroke.points.back();
        const std::string name = "Stroke" + std::to_string(++number);
        const bool curved = !stroke.curve.empty();

        // The empty corridor is a placeholder; the real one is written below, once the collider is
        // found. For a straight stroke `curve` is null, so Filled drops the map keys that hold
        // '$curve'.
        Value object = Filled(
            file["stroke"],
            {{"corridor", Value::List()}, {"bezier", Value(curved)}, {"curve", curved ? Value("Curve") : Value()}});
        object.Set("name", name);
        Value* paths = nullptr;
        Value strokeChildren = object.Find("children") ? object["children"] : Value::List();
        // `paths` points inside `strokeChildren`, so the corridor must be written before more
        // children are appended, which could move it. With several colliders the last one found
        // gets the corridor.
        for (Value& child : strokeChildren.Items()) {
            if (Value* components = child.Find("components")) {
                if (Value* collider = components->Find("PolygonCollider")) paths = collider;
            }
        }
        if (!paths) job.Fail(file["stroke"], "the stroke needs a child with a PolygonCollider, its corridor");
        Value corridor = Value::List();
        for (const auto& piece : stroke.corridor) corridor.Append(PointsValue(piece));
        paths->Set("paths", std::move(corridor));

        Value points = Value::List();
        for (size_t i = 0; i < stroke.points.size(); ++i) {
            Value point = Value::Map();
            point.Set("name", "P" + std::to_string(i + 1));
            point.Set("position", WriteValue(stroke.points[i]));
            strokeChildren.Append(std::move(point));
            points.Append("./" + name + "/P" + std::to_string(i + 1));
        }
        Value finish = Value::Map();  // the end, by a name that does not change with the number of points
        finish.Set("name", "Finish");
        finish.Set("position", WriteValue(stroke.points.back()));
        strokeChildren.Append(std::move(finish));
        if (curved) {
            Value curve = Value::Map();
            curve.Set("name", "Curve");
            Value components = Value::Map();
            Value path = Value::Map();
            path.Set("points", PointsValue(stroke.curve));
            components.Set("CurvePath", std::move(path));
            curve.Set("components", std::move(components));
            strokeChildren.Append(std::move(curve));
        }
        // `strokeChildren` is a separate value, not a reference into `object`, so without this the
        // corridor and the points would be lost.
        object.Set("children", std::move(strokeChildren));
        children.Append(std::move(object));

        Value connector = Value::Map();
        connector.Set("pathParent", "./" + name);
        if (curved) connector.Set("bezierCurve", "./" + name + "/Curve");
        connector.Set("connectingPointsInOrder", std::move(points));
        connector.Set("needsReset", Value(stroke.lift));
        connectors.Append(std::move(connector));
    }

    // Filling covers the shape's children too, but the list built above then replaces them, as it
    // also holds the strokes.
    Value root = Filled(file["shape"], {{"code", Value(code)}, {"index", Value(index)}});
    root.Set("name", code);
    root.Set("children", std::move(children));
    Value* components = root.Find("components");
    Value* shape = components ? components->Find("VBAMBREL.AmbrelShape") : nullptr;
    if (!shape) job.Fail(file["shape"], "the shape needs a VBAMBREL.AmbrelShape");
    shape->Set("connectors", std::move(connectors));
    return root;
}

void PackStrokes(Job& job) {
    const Value file = job.Yaml();
    const Value& symbols = file["symbols"];
    if (!symbols.IsList()) job.Fail(file, "expected a list of `symbols`, each {CODE: [strokes]}");
    // The index counts the rows of this file from 0, so moving a symbol in the list changes the
    // index of others.
    int index = 0;
    for (const Value& row : symbols.Items()) {
        if (!row.IsMap() || row.Keys().size() != 1) job.Fail(row, "expected {CODE: [strokes]}");
        const std::string code = row.Keys().front();
        job.Emit("template", code, SymbolTemplate(job, file, code, index++, row[code]));
    }
}

// PackStrokes has internal linkage, so this object, constructed at program start, is its one way
// to be called.
const StepRegistration kStep({.folder = "strokes", .endings = {".yaml"}, .pack = PackStrokes});

}  // namespace
}  // namespace Pack
