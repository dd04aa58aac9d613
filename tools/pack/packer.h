#pragma once

#include <filesystem>
#include <ostream>

#include "pack/output.h"
#include "pack/pack_build.h"

namespace Pack {

struct PackerOptions {
    std::filesystem::path project;  ///< holds content/ and tests/fixtures/
    std::filesystem::path out;
    std::filesystem::path cache;
};

/// One run over a project's content. No `Engine::Runtime` may exist while it packs: it checks in one of its own.
class Packer {
public:
    /// Throws if the project has no content.
    explicit Packer(const PackerOptions& options);

    /// Packs what has changed, prints the mistakes found and gives their number.
    size_t Run(std::ostream& errors);

    /// After `Run`: the component types that no shipped scene or template holds, sorted.
    std::vector<std::string> UnusedComponents() const;
    const PackBuilds& Builds() const { return m_builds; }

private:
    void FindStalePacks();
    void CompileSources();
    void Link(PackBuild& build);

    std::filesystem::path m_cacheFolder;
    SourceTree m_tree;
    Output m_output;
    PackBuilds m_builds;
};

}  // namespace Pack
