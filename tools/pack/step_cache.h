#pragma once

#include <filesystem>

#include "pack/step_job.h"
#include "pack/step_registry.h"

namespace Pack {

/// Keeps the results of steps under a hash of all that they were made from. Files appear in it whole and never
/// change their meaning, so any number of packers and checkouts can share one folder; deleting it is always safe.
class StepCache {
public:
    StepCache(const SourceTree& tree, std::filesystem::path folder) : m_tree(tree), m_folder(std::move(folder)) {}

    /// "kestrova/pack" in the user's XDG cache folder.
    static std::filesystem::path DefaultFolder();

    /// Gives the step's earlier result, or runs it. A result with mistakes is not kept. Callable from any thread.
    Compiled Run(const RegisteredStep& step, const Source& source, Diagnostics& diagnostics) const;

private:
    /// Where the result lies, given the other sources that the step reads; notes their packs in `compiled`.
    std::filesystem::path ResultFile(const std::string& jobHash, const std::set<StepJob::Request>& requests,
                                     const Source& source, Compiled& compiled) const;

    const SourceTree& m_tree;
    std::filesystem::path m_folder;
};

}  // namespace Pack
