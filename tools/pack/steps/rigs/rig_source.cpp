/*
 * Reads a rig's file, its drawing and the rigs that it inherits from into one source. Bases are
 * gathered before the file that names them, so nearer files have the last word. Entries from a
 * base are marked as inherited, which later lets the assembler drop parents that this drawing has
 * no parts for.
 */
#include "pack/steps/rigs/rig_source.h"

#include <fmt/format.h>

#include "engine/core/read_context.h"

namespace Pack {

using namespace Engine;

namespace {

constexpr int kDeepestInheritance = 8;
const std::vector<std::string> kKeys = {"art", "from", "parents", "animations"};

/// Adds a file's parents and animations, after those of the rigs that it inherits from.
void Gather(Job& job, const Value& file, const std::string& pack, int depth, bool lenient, RigSource& rig) {
    const Value& from = file["from"];
    // A loop is found by its depth: the rig itself is at 0, bases down to 8 pass, and 9 fails.
    if (depth > kDeepestInheritance) job.Fail(0, "this rig inherits from itself");
    // A single name is treated as a list of one.
    for (const Value& base : from.IsText() ? std::span(&from, 1) : from.Items()) {
        // Errors are reported against the job's own file, where a line number from a base's file
        // would point to the wrong place.
        const int line = depth == 0 ? base.source.line : 0;
        // A global rig's base must not be hidden by a namesake in the pack that inherits from it.
        const bool isGlobal = pack == "global" && base.Text().find('/') == std::string::npos;
        const std::string key = job.SourceKey("rigs", isGlobal ? pack + "/" + base.Text() : base.Text(), line);
        // The base's own pack goes along, so that its bases are looked up from there and not from
        // the pack of the rig that inherits.
        Gather(job, job.ReadYaml("rigs", key, line), key.substr(0, key.find('/')), depth + 1, true, rig);
    }
    // A later entry for the same part replaces the earlier one. Animations are appended instead,
    // so a namesake from a base stays in the list ahead of the rig's own.
    for (const std::string& part : file["parents"].Keys()) rig.parents[part] = {file["parents"][part], lenient};
    for (const std::string& name : file["animations"].Keys()) {
        Value& animation = rig.animations.Append(Value::Map());
        animation.Set("name", name);
        animation.Set("inherited", lenient);
        animation.Set("clip", file["animations"][name]);
    }
}

void ReadArt(Job& job, const Value& named, RigSource& rig) {
    const std::string& name = named.IsNull() ? job.Key() : named.Text();
    const int line = named.source.line;
    rig.artKey = job.SourceKey("art", name, line);
    try {
        rig.art = SvgSheet::Parse(job.ReadSource("art", name, line));
    } catch (const ArtError& error) {
        // The two lines belong to different files: `line` is in the rig's file, the one in the
        // message is in the art.
        job.Fail(line, fmt::format("its art has a mistake at line {}: {}", error.line, error.what()));
    }
    if (!rig.art.isRig) job.Fail(line, fmt::format("the art '{}' must say <svg data-rig=\"\">", rig.artKey));
}

}  // namespace

RigSource RigSource::Read(Job& job) {
    const Value file = job.Yaml();
    for (const std::string& key : file.Keys()) {
        if (std::ranges::count(kKeys, key)) continue;
        job.Fail(file[key], fmt::format("unknown key '{}'; did you mean '{}'?", key, NearestName(key, kKeys)));
    }
    RigSource rig;
    const bool hasArt = file["art"].Text() != "none";
    // A rig without art keeps this value, as the assembler divides by it. Reading art replaces the
    // whole sheet.
    rig.art.pixelsPerUnit = 1;
    if (hasArt) ReadArt(job, file["art"], rig);
    // Without a drawing there are no parts to check against, so even the file's own entries count
    // as inherited.
    Gather(job, file, job.PackName(), 0, !hasArt, rig);
    return rig;
}

bool RigSource::Keys(std::string_view animation) const {
    return std::ranges::any_of(animations.Items(), [&](const Value& written) {
        return written["name"].Text() == animation && !written["inherited"].Bool();
    });
}

}  // namespace Pack
