// cuts/*.yaml: templates whose children are the pieces of a picture. See docs/content.md.

#include <map>

#include "engine/core/codec.h"
#include "engine/math/random_generator.h"
#include "pack/step.h"
#include "pack/steps/cuts/cutters.h"

using namespace Engine;

namespace Pack {
namespace {

const std::map<std::string, decltype(&Cutters::Tiles)> kCutters = {
    {"tiles", Cutters::Tiles}, {"jigsaw", Cutters::Jigsaw}, {"shards", Cutters::Shards}, {"shapes", Cutters::Shapes}};

Vec2 Pair(Job& job, const Value& value) {
    // Written as a negation so that NaN, for which a comparison is false, is refused too.
    if (value.Size() != 2 || !(value[0].Float() > 0 && value[1].Float() > 0))
        job.Fail(value, "expected two positive numbers");
    return {value[0].Float(), value[1].Float()};
}

/// A copy of `pattern` in which the texts "$outline" and "$picture" are this piece's.
Value Filled(Value pattern, const Cutters::Piece& piece, Vec2 pictureSize) {
    if (pattern.Text() == "$outline") return WriteValue(piece.outline);
    // The piece's own origin is its centre, so a piece at (30, 20) sees the middle of the whole
    // picture at (-30, -20).
    if (pattern.Text() == "$picture") return WriteValue(Rect::FromCenter(-piece.center, pictureSize));
    for (Value& item : pattern.Items()) item = Filled(std::move(item), piece, pictureSize);
    return pattern;
}

Value ObjectFor(const Value& pattern, const Cutters::Piece& piece, size_t number, Vec2 pictureSize) {
    Value object = Filled(pattern, piece, pictureSize);
    object.Set("name", pattern["name"].Text() + std::to_string(number));
    // Only the depth comes from the pattern: [0, 0, 2] and a centre of (30, 20) give (30, 20, 2).
    object.Set("position", WriteValue(Vec3(piece.center, pattern["position"][2].Float())));
    return object;
}

Value CutTemplate(Job& job, const Value& file, const std::string& name, const Value& variant) {
    const auto cutter = kCutters.find(file["cut"].Text());
    if (cutter == kCutters.end()) job.Fail(file, "`cut` must be tiles, jigsaw, shards or shapes");
    const Vec2 size = Pair(job, file["size"]), cells = Pair(job, variant["grid"]);
    const Cutters::Grid grid{size, static_cast<int>(cells.x), static_cast<int>(cells.y),
                             static_cast<uint64_t>(variant["seed"].Integer())};
    std::vector<Cutters::Piece> pieces = cutter->second(grid);
    // Shuffling changes which number a piece gets, not where it lies. It is done once, before the
    // loop over roles, so that piece 3 and slot 3 still share an outline. The seed comes from the
    // file, which keeps the result repeatable.
    if (file["shuffle"].Bool()) RandomGenerator(grid.seed).Shuffle(pieces);

    Value children = Value::List();
    for (const char* role : {"piece", "slot"}) {
        if (!file.Find(role)) continue;
        for (size_t i = 0; i < pieces.size(); ++i) children.Append(ObjectFor(file[role], pieces[i], i + 1, size));
    }
    // The board's own children are added here because `Set` below replaces its list. With four
    // pieces and both roles they follow eight objects.
    for (const Value& child : file["board"]["children"].Items()) children.Append(child);

    Value root = file["board"];
    root.Set("name", name);
    root.Set("children", std::move(children));
    return root;
}

/// The file's keys, over those of the file that it is `like`.
Value ReadCuts(Job& job) {
    const Value own = job.Yaml();
    if (!own.Find("like")) return own;
    // Only top-level keys are merged: an own `templates` replaces the other file's whole map. A
    // `like` in the other file is not followed.
    Value file = job.ReadYaml("cuts", own["like"].Text(), own["like"].source.line);
    for (const std::string& key : own.Keys()) file.Set(key, own[key]);
    return file;
}

void PackCuts(Job& job) {
    const Value file = ReadCuts(job);
    const Value& variants = file["templates"];
    if (!variants.IsMap()) job.Fail(file, "expected a map of `templates`");
    // A failure in one template abandons the job, so the names after it are not tried.
    for (const std::string& name : variants.Keys())
        job.Emit("template", name, CutTemplate(job, file, name, variants[name]));
}

const StepRegistration kStep({.folder = "cuts", .endings = {".yaml"}, .pack = PackCuts});

}  // namespace
}  // namespace Pack
