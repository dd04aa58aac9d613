// Copies a font's two weights from the system's font packages into the pack.

#include <fmt/format.h>

#include "pack/step.h"

namespace Pack {
namespace {

using Engine::Value;

const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype";

// The YAML value is a path below kSystemFonts, and failures are reported against the YAML value
// concerned, so that the message points into the font's own file.
std::string ReadWeight(Job& job, const Value& source, std::string_view weight) {
    const Value& name = source[weight];
    if (!name.IsText()) job.Fail(source, fmt::format("'{}' must name a file below {}", weight, kSystemFonts.string()));
    const std::filesystem::path file = kSystemFonts / name.Text();
    if (!is_regular_file(file)) job.Fail(name, fmt::format("{} is not installed", file.string()));
    return ReadFile(file);
}

void PackFont(Job& job) {
    const Value source = job.Yaml();
    // Runs before the weights are read, so a misspelt key is reported by name and not merely as a
    // missing weight.
    for (const std::string& key : source.Keys()) {
        if (key == "regular" || key == "bold" || key == "fallback") continue;
        job.Fail(source[key], fmt::format("unknown field '{}': a font has regular, bold and fallback", key));
    }
    const std::string regular = ReadWeight(job, source, "regular");
    Value data = Value::Map();
    // Both weights travel as one run of bytes, so this offset is what tells them apart: a regular
    // file of 1000 bytes gives 1000, and bold begins at byte 1000. The order in which they are
    // joined below must match.
    data.Set("boldStart", static_cast<int64_t>(regular.size()));
    data.Set("fallback", source["fallback"]);
    job.Emit("font", "", std::move(data), regular + ReadWeight(job, source, "bold"));
}

const StepRegistration kStep({.folder = "fonts", .endings = {".yaml"}, .pack = PackFont});

}  // namespace
}  // namespace Pack
