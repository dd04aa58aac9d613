/*
 * Lists the packs and their source files once, in the constructor, and answers lookups by pack,
 * path or key from those lists. AddPacks goes through content/ and then tests/fixtures/, and
 * ListSources gives each pack its sources and a stamp. Lookups hand out pointers and references
 * into the lists, so these must not change later. Resolve serves names as content writes them, and
 * tries the writer's own pack before the global one.
 */
#include "pack/source_tree.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_id.h"
#include "engine/storage/sha256.h"
#include "pack/diagnostics.h"

namespace fs = std::filesystem;

namespace Pack {
namespace {

/// Hidden files, editors' backups and notes.
bool IsIgnored(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with('.') || name.ends_with('~') || name.ends_with(".md");
}

template <class Iterator>
std::vector<fs::path> SortedEntries(const fs::path& folder, bool wantFolders) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        if (entry.is_directory() == wantFolders && !IsIgnored(entry.path())) paths.push_back(entry.path());
    }
    // A directory is read in no fixed order, but the pack's stamp and the order of its sources
    // depend on this one.
    std::ranges::sort(paths);
    return paths;
}

void ListSources(SourcePack& pack) {
    std::string stamps;
    for (const fs::path& path : SortedEntries<fs::recursive_directory_iterator>(pack.folder, false)) {
        const fs::path inside = path.lexically_relative(pack.folder);
        // The path is part of the stamp, so adding, removing or renaming a file changes it as
        // surely as a new size or time does.
        stamps += fmt::format("{} {}\n", inside.string(), FileStamp(path));
        // A file directly in the pack's folder counts for the stamp but is no source.
        if (!inside.has_parent_path()) continue;
        // In the pack `town`, scenes/old/square.yaml gets the folder "scenes", the key
        // "town/square" and the place "scenes/old/square". The key leaves out "old", so files in
        // different subfolders can share one.
        pack.sources.push_back({.pack = pack.name,
                                .folder = inside.begin()->string(),
                                .key = fmt::format("{}/{}", pack.name, path.stem().string()),
                                .place = (inside.parent_path() / inside.stem()).string(),
                                .label = fmt::format("{}/{}", pack.label, inside.string()),
                                .path = path});
    }
    pack.stamp = Engine::Sha256(stamps);
}

/// A fragment is never packed, so nothing else would notice that two share a name.
void RefuseNamesakeOf(const Source& source, const SourcePack& pack) {
    for (const Source& other : pack.sources) {
        if (&other == &source || other.key != source.key || other.folder != source.folder) continue;
        // Files that differ in their ending may share a key; only the same folder, key and ending
        // together are refused.
        if (other.path.extension() != source.path.extension()) continue;
        throw std::runtime_error(fmt::format("'{}' is both {} and {}", source.key, source.label, other.label));
    }
}

}  // namespace

// Size and time stand for the content, which is not read. With an error_code, a missing file gives
// a stamp of its own kind instead of an exception.
std::string FileStamp(const fs::path& path) {
    std::error_code missing;
    return fmt::format("{}-{}", fs::file_size(path, missing),
                       fs::last_write_time(path, missing).time_since_epoch().count());
}

SourceTree::SourceTree(const fs::path& project) {
    if (!fs::is_directory(project / "content")) {
        throw std::runtime_error(fmt::format("there is no content folder in {}", project.string()));
    }
    AddPacks(project, "content", false);
    AddPacks(project, "tests/fixtures", true);
}

void SourceTree::AddPacks(const fs::path& project, const fs::path& below, bool areFixtures) {
    // Fixtures are optional, while the constructor has already insisted on content/.
    if (!fs::is_directory(project / below)) return;
    for (const fs::path& folder : SortedEntries<fs::directory_iterator>(project / below, true)) {
        const std::string name = folder.filename().string();
        // Names within one folder differ anyway, so a clash can only be between content and
        // fixtures. Keys begin with the pack's name, so it must be unique across both.
        if (FindPack(name)) throw std::runtime_error(fmt::format("a fixture pack may not be named '{}' too", name));
        // Only the films of the cartoons ship, so like a fixture they may borrow from any world.
        const bool isFixture = areFixtures || name == kCartoonsPack;
        m_packs.push_back({.name = name, .folder = folder, .label = (below / name).string(), .isFixture = isFixture});
        ListSources(m_packs.back());
    }
}

const SourcePack* SourceTree::FindPack(std::string_view name) const {
    const auto found = std::ranges::find(m_packs, name, &SourcePack::name);
    return found == m_packs.end() ? nullptr : &*found;
}

const SourcePack* SourceTree::PackOfFile(std::string_view label) const {
    // The '/' keeps "content/town" from claiming the files of "content/town2".
    const auto found =
        std::ranges::find_if(m_packs, [&](const SourcePack& pack) { return label.starts_with(pack.label + '/'); });
    return found == m_packs.end() ? nullptr : &*found;
}

const Source* SourceTree::FindByPath(const fs::path& path) const {
    std::error_code missing;
    for (const SourcePack& pack : m_packs) {
        for (const Source& source : pack.sources) {
            // Compares the files themselves and not their spelling, so a relative path or a link
            // finds its source too. A path that does not exist matches nothing and does not throw.
            if (fs::equivalent(source.path, path, missing)) return &source;
        }
    }
    return nullptr;
}

const Source* SourceTree::FindByKey(std::string_view folder, std::string_view key) const {
    const SourcePack* pack = FindPack(Engine::PackOfKey(key));
    if (!pack) return nullptr;
    const auto found = std::ranges::find_if(
        pack->sources, [&](const Source& source) { return source.folder == folder && source.key == key; });
    return found == pack->sources.end() ? nullptr : &*found;
}

const Source& SourceTree::Resolve(std::string_view folder, std::string_view name, std::string_view pack) const {
    const bool isBare = name.find('/') == std::string_view::npos;
    // From the pack `town`, "square" is tried as "town/square" and then in the global pack. A name
    // with a '/' is already a whole key and has no second try.
    const Source* found = FindByKey(folder, isBare ? fmt::format("{}/{}", pack, name) : std::string(name));
    if (!found && isBare) found = FindByKey(folder, fmt::format("{}/{}", Engine::kGlobalPack, name));
    if (found) {
        RefuseNamesakeOf(*found, *FindPack(found->pack));
        return *found;
    }

    std::vector<std::string> names;
    for (const SourcePack& other : m_packs) {
        // Names are offered as they would have to be written: bare for the two packs that a bare
        // name reaches, and with the pack in front for the others.
        const bool isNear = isBare && (other.name == pack || other.name == Engine::kGlobalPack);
        for (const Source& source : other.sources) {
            if (source.folder == folder) names.push_back(isNear ? source.path.stem().string() : source.key);
        }
    }
    throw std::runtime_error(UnknownName(fmt::format("file in {}/", folder), name, names));
}

}  // namespace Pack
