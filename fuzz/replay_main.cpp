// Replays files through a fuzz target without libFuzzer, so that the corpus and the inputs of past findings run in
// every build under the test suite's sanitizers.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "fuzz_target.h"

namespace fs = std::filesystem;

namespace Fuzz {
namespace {

std::map<std::string, Target, std::less<>>& Targets() {
    static std::map<std::string, Target, std::less<>> targets;
    return targets;
}

/// The files named, and those below the folders named, in order so that a run repeats.
std::vector<fs::path> Inputs(int count, char** names) {
    std::vector<fs::path> files;
    for (int i = 0; i < count; ++i) {
        if (!fs::is_directory(names[i])) {
            files.emplace_back(names[i]);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(names[i])) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

bool Register(std::string_view name, Target target) { return Targets().emplace(name, target).second; }

}  // namespace Fuzz

int main(int argc, char** argv) {
    const auto target = argc > 1 ? Fuzz::Targets().find(std::string_view(argv[1])) : Fuzz::Targets().end();
    if (target == Fuzz::Targets().end()) {
        fmt::print(stderr, "usage: kestrova-fuzz TARGET FILE_OR_FOLDER...\ntargets:");
        for (const auto& [name, function] : Fuzz::Targets()) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return 2;
    }
    const std::vector<fs::path> files = Fuzz::Inputs(argc - 2, argv + 2);
    for (const fs::path& file : files) {
        const std::optional<std::string> bytes = Engine::ReadFile(file);
        if (!bytes) {
            fmt::print(stderr, "cannot read {}\n", file.string());
            return 1;
        }
        Fuzz::Run(target->second, *bytes);
    }
    fmt::print("{}: {} inputs\n", target->first, files.size());
    return files.empty() ? 1 : 0;
}
