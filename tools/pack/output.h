#pragma once

#include <filesystem>

#include "pack/pack_build.h"

namespace Pack {

/// The folder that the packer writes: app/, server/, fixtures/, and in state/ what the next run needs to know.
class Output {
public:
    /// `packerStamp` changes with the packer, whose components the content is checked against.
    Output(std::filesystem::path folder, const SourceTree& tree, std::string packerStamp);

    /// If the last run's bundle is still good, takes over its description and marks the pack as not stale.
    void Recall(PackBuild& build) const;
    /// Writes a stale pack's bundle. A pack with mistakes is written as far as it goes, and stays stale.
    void WriteBundle(PackBuild& build) const;
    /// Writes the catalogues, copies the packs' server/ folders, and removes whatever belongs to no pack any more.
    void Publish(const PackBuilds& builds) const;

    std::filesystem::path BundleFile(const PackBuild& build) const;

private:
    std::filesystem::path CatalogueFolder(const PackBuild& build) const;
    std::filesystem::path StateFile(const PackBuild& build, std::string_view ending) const;
    std::string Stamp(const std::set<std::string>& packs) const;

    std::filesystem::path m_folder;
    const SourceTree& m_tree;
    std::string m_packerStamp;
};

}  // namespace Pack
