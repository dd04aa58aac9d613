/*
 * Collects steps as their `StepRegistration` objects are constructed, and later finds the one for
 * a source by folder and ending. Each is stored with a fingerprint that joins its folder, version
 * and code hash, so a change in any of them leads the cache to other files.
 */
#include "pack/step_registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Pack {
namespace {

// A local static exists by the first call, whichever file's registrations are constructed first.
std::vector<RegisteredStep>& Steps() {
    static std::vector<RegisteredStep> steps;
    return steps;
}

/// The hash of the folder below steps/ that holds a source file of the packer.
std::string_view CodeHash(std::string_view codeFile) {
    static const std::map<std::string_view, std::string_view> kHashes = {
#include "step_fingerprints.inc"
    };
    constexpr std::string_view kSteps = "steps/";
    const size_t start = codeFile.rfind(kSteps);
    if (start == std::string_view::npos) return {};
    const std::string_view below = codeFile.substr(start + kSteps.size());
    // For "steps/cuts/cut_step.cpp" the lookup uses "cuts"; a file directly in steps/ uses ".".
    const size_t slash = below.find('/');
    const auto found = kHashes.find(slash == std::string_view::npos ? "." : below.substr(0, slash));
    return found == kHashes.end() ? std::string_view() : found->second;
}

}  // namespace

StepRegistration::StepRegistration(Step step, std::source_location where) {
    std::string fingerprint = fmt::format("{} {} {}", step.folder, step.version, CodeHash(where.file_name()));
    Steps().push_back({std::move(step), std::move(fingerprint)});
}

// The first match in order of registration wins. The pointer goes into the vector, so it holds
// only while no further step is registered.
const RegisteredStep* FindStep(const Source& source) {
    const std::string ending = source.path.extension().string();
    const auto found = std::ranges::find_if(Steps(), [&](const RegisteredStep& registered) {
        const Step& step = registered.step;
        return step.folder == source.folder && (step.endings.empty() || std::ranges::count(step.endings, ending) > 0);
    });
    return found == Steps().end() ? nullptr : &*found;
}

std::vector<std::string> StepFolders() {
    std::vector<std::string> folders;
    for (const RegisteredStep& registered : Steps()) folders.push_back(registered.step.folder);
    return folders;
}

}  // namespace Pack
