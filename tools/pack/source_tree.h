#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

/// The pack whose scenes are filmed.
inline constexpr std::string_view kCartoonsPack = "cartoons";

inline constexpr std::string_view kManifestFile = "pack.yaml";

/// A file in one of a pack's kind folders.
struct Source {
    std::string pack;
    std::string folder;  ///< "art"
    std::string key;     ///< "hub/planets"
    std::string place;   ///< its path in the pack, without the ending: "art/sky/planets"
    std::string label;   ///< how messages name it: its path in the project
    std::filesystem::path path;
};

/// A folder of content/ or tests/fixtures/.
struct SourcePack {
    std::string name;
    std::filesystem::path folder;
    std::string label;
    bool isFixture = false;
    std::vector<Source> sources;  ///< in order of their paths
    /// Changes whenever a file of the pack is added, removed or written.
    std::string stamp;
};

/// Every pack of a project and its files. It reads no file's contents.
class SourceTree {
public:
    /// Throws if the project has no content at all, or two packs of one name.
    explicit SourceTree(const std::filesystem::path& project);

    const std::deque<SourcePack>& Packs() const { return m_packs; }
    const SourcePack* FindPack(std::string_view name) const;
    /// The pack that holds the file with this label.
    const SourcePack* PackOfFile(std::string_view label) const;
    const Source* FindByPath(const std::filesystem::path& path) const;

    /// The source of a kind folder that `name` means when `pack` writes it: "pack/stem", or a bare stem of that pack
    /// or else of `global`. Throws `std::runtime_error`, with the nearest name, if there is none.
    const Source& Resolve(std::string_view folder, std::string_view name, std::string_view pack) const;

private:
    void AddPacks(const std::filesystem::path& project, const std::filesystem::path& below, bool areFixtures);
    const Source* FindByKey(std::string_view folder, std::string_view key) const;

    std::deque<SourcePack> m_packs;
};

/// Changes whenever the file is written.
std::string FileStamp(const std::filesystem::path& path);

}  // namespace Pack
