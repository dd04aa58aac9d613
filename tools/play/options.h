#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Play {

struct Options {
    std::string script;
    uint64_t seed = 1;
    std::string size = "1280x720";
    std::string dataFolder;  ///< empty: a temporary one
    std::string settingsFile;
    std::vector<std::string> assignments;
    std::string scene;      ///< empty: the app as it ships
    bool managers = false;  ///< `scene` takes the hub's place, and does not run alone
    std::string shotsFolder = "shots";
    std::string reportFile;
    bool draw = false;
    bool realTime = false;
    bool verbose = false;

    /// Not empty when it was asked for.
    std::string help;

    /// Takes command-line words over what is there. Throws `Failure`.
    void Apply(std::span<const std::string> arguments);
};

}  // namespace Play
