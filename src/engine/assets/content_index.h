#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/catalogue.h"

namespace Engine {

/// Whether a downloaded catalogue may name the address: one in a folder lies below its world's, whose name begins with
/// the catalogue's (`Dunmarrow/...` for "dunmarrow"). A name without a folder, as a scene's, may be any that no other
/// catalogue has.
bool IsOwnAddress(std::string_view world, std::string_view address);

/// A pack that some catalogue has announced.
struct KnownPack {
    BundleInfo info;
    std::string catalogue;
    std::shared_ptr<const Bundle> bundle;  ///< null while it is not mounted
    bool mountedOnce = false;              ///< its first version stays for the run, and its cached file
    bool takenBack = false;                ///< that version gives way to the next catalogue's once it is unmounted
    bool unread = false;                   ///< it came by a download, and has not yet been read whole
};

/// Which packs and addresses there are, and which bundles are mounted. It loads no asset. No pack is ever taken out of
/// it, so pointers to them last as long as the runtime; a downloaded pack's bundle is let go once nothing uses it,
/// and mounted again from the cache when it is wanted. The entries that it gives hold their bundle, so that one let go
/// goes with the last of them that a reader keeps.
class ContentIndex {
public:
    /// The runtime's index, which knows the installed packs.
    static ContentIndex& Get();

    /// Mounts the bundles that lie in `folder`, beside the catalogue. Throws, and adds nothing, if one cannot be read.
    void Add(const Catalogue& catalogue, const std::filesystem::path& folder);
    /// Throws, with one line that says why, unless a catalogue from outside the app only adds: its packs and
    /// addresses belong to its own world (`IsOwnAddress`, and pack names that begin with the catalogue's), none is
    /// known from another catalogue, which it would shadow, and every pack that it needs is known.
    void CheckRemote(const Catalogue& catalogue) const;
    /// `bundle` is null for a pack that is still to be fetched.
    void AddPack(const BundleInfo& info, std::string catalogue, std::shared_ptr<const Bundle> bundle);
    bool MountFixture(std::string_view pack);
    void Mount(KnownPack& pack, std::shared_ptr<const Bundle> bundle);
    /// Unmounts the downloaded packs that no cached asset comes from, nor any pack that those need: a world's, once it
    /// has been left. While a load reads from the bundles, it waits until the last has done, so that what a load looks
    /// up stays there.
    void LetGoOfUnusedBundles();
    /// Every mount so far.
    int MountCount() const { return m_mountCount; }

    /// Gives up the version of a pack that has been mounted, as one found damaged: once nothing read from it is in use
    /// (it is unmounted), the next catalogue that names the pack sets its version again, and its file is checked anew.
    /// Its file is no longer counted among those found to be their catalogues' (`MountedOnce`).
    void TakeBack(KnownPack& pack);

    KnownPack* FindPack(std::string_view name);
    /// The packs that the catalogue has announced.
    std::vector<KnownPack*> PacksOf(std::string_view catalogue);
    /// The pack and, in turn, every pack that it needs. Throws if one is unknown.
    std::vector<KnownPack*> WithNeeds(std::string_view name);
    const std::vector<const KnownPack*>& Mounted() const { return m_mounted; }
    /// Those mounted at some time in this run, whose files in the cache have been found to be their catalogues'.
    const std::vector<const KnownPack*>& MountedOnce() const { return m_mountedOnce; }
    /// Lets what has been read of the mounted bundles leave memory.
    void HandBackPages() const;

    /// The entries of every kind with this key, if its pack is mounted.
    BundleEntries Entries(std::string_view key);
    /// Null unless its pack is mounted and has it.
    SharedEntry Entry(std::string_view kind, std::string_view key);

    /// What the address stands for, the same case first and then the newest catalogue. For a key,
    /// the kind is left empty.
    std::vector<AssetId> Resolve(std::string_view address);
    /// The same for every address below a folder.
    std::vector<AssetId> ResolveBelow(std::string_view folder) const;
    /// Whether an address, already normalised (`NormalizeAddress`), stands for an asset of that kind: what `Resolve`
    /// would say of it, with nothing made.
    bool Names(const std::string& normalized, std::string_view kind) const;

private:
    void AddInstalledContent();
    bool AddFile(const std::filesystem::path& file);

    std::map<std::string, KnownPack, std::less<>> m_packs;
    std::vector<const KnownPack*> m_mounted;
    std::vector<const KnownPack*> m_mountedOnce;
    std::map<std::string, std::vector<AddressEntry>> m_addresses;
    int m_mountCount = 0;
    bool m_started = false;
    bool m_letGoWanted = false;
};

}  // namespace Engine
