#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_id.h"
#include "engine/assets/asset_loader.h"

namespace Engine {

class MappedFile;

/// An id where a bundle's bytes hold it: most entries need others, so they keep no copies of their own.
struct PackedId {
    std::string_view kind;
    std::string_view key;
};

/// One asset in a bundle's table. Its views lie in the bundle's bytes: what reads it beyond one call holds it as a
/// `SharedEntry`, never a copy or a bare pointer.
struct BundleEntry {
    AssetId id;
    std::string name;
    std::vector<PackedId> dependencies;  ///< what loading it loads too
    std::string_view data;               ///< an encoded `Value`
    PackedBytes bytes;
};

/// An entry with its bundle, table and bytes, which stay for as long as a copy of this does, mounted or not.
using SharedEntry = std::shared_ptr<const BundleEntry>;

/// The packed assets of one pack. It is data only, and no name in it is ever used as a path.
class Bundle {
public:
    explicit Bundle(std::vector<BundleEntry> entries);

    /// Maps a bundle file. With `sha256`, it reads the whole file to compare. Throws if it is missing or damaged.
    static std::shared_ptr<const Bundle> Open(const std::filesystem::path& file, std::string_view sha256 = {});
    static std::string Encode(std::span<const BundleEntry> entries);

    std::span<const BundleEntry> Entries() const { return m_entries; }
    /// One for each kind that has the key.
    std::span<const BundleEntry> WithKey(std::string_view key) const;
    /// Lets what has been read of its file leave memory, to be read again when needed.
    void HandBackPages() const;

private:
    std::vector<BundleEntry> m_entries;        ///< in order of their keys
    std::shared_ptr<const MappedFile> m_file;  ///< none for a bundle made in memory
};

/// The entries of one key in a bundle, which they hold as a `SharedEntry` does. None without a bundle.
class BundleEntries {
public:
    BundleEntries() = default;
    BundleEntries(std::shared_ptr<const Bundle> bundle, std::string_view key);

    const BundleEntry* begin() const { return m_entries.data(); }
    const BundleEntry* end() const { return m_entries.data() + m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    /// One of them, to be held on its own.
    SharedEntry Share(const BundleEntry& entry) const { return {m_bundle, &entry}; }

private:
    std::shared_ptr<const Bundle> m_bundle;
    std::span<const BundleEntry> m_entries;
};

/// Decodes an entry and lets its loader prepare it. Safe on any thread. Throws if the entry is damaged.
PackedAsset Unpack(const BundleEntry& entry);

}  // namespace Engine
