/*
 * Keeps the packs and addresses that catalogues announce, and mounts and unmounts the packs'
 * bundles. A catalogue enters through `Add` or `AddPack`, which fill `m_packs` and `m_addresses`;
 * `Resolve` then turns an address into asset ids, and `Entries` and `Entry` look up their data in
 * the mounted bundle. Unmounting works by reach: `LetGoOfUnusedBundles` follows the packs of the
 * cached assets through their needs and drops the remote ones left over. `m_mounted` and
 * `m_mountedOnce` point into `m_packs`, whose nodes must therefore stay where they are.
 */
#include "engine/assets/content_index.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "engine/assets/load_operation.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

std::filesystem::path CatalogueFile(std::string_view folder, std::string_view name) {
    return Runtime::Options().contentFolder / folder / fmt::format("{}.json", name);
}

}  // namespace

bool IsOwnAddress(std::string_view world, std::string_view address) {
    const std::string normal = NormalizeAddress(address);
    return normal.find('/') == normal.npos || normal.starts_with(LowerCase(world));
}

ContentIndex& ContentIndex::Get() {
    auto& index = State<ContentIndex>();
    if (!std::exchange(index.m_started, true)) {
        index.AddInstalledContent();
        // A world's assets hold its bundle's pages; once they are gone, so can the pages be, and the bundle itself.
        AssetCache::SetAfterFreeing([] {
            ContentIndex& index = ContentIndex::Get();
            index.m_letGoWanted = true;
            index.LetGoOfUnusedBundles();
            index.HandBackPages();
        });
    }
    return index;
}

void ContentIndex::HandBackPages() const {
    for (const KnownPack* pack : m_mounted) pack->bundle->HandBackPages();
}

void ContentIndex::LetGoOfUnusedBundles() {
    // The wish stays set while a load reads, so that a later call can still carry it out.
    if (!m_letGoWanted || BundleReading::Any()) return;
    m_letGoWanted = false;
    std::set<std::string_view, std::less<>> used;
    std::vector<std::string> wanted;
    // Cached keys have a prefix up to the first ':'; without one, `npos + 1` is 0 and the whole
    // key is kept. The names are stored as strings because the `substr` is gone after the
    // statement.
    for (const std::string& key : AssetCache::Keys()) wanted.emplace_back(PackOfKey(key.substr(key.find(':') + 1)));
    while (!wanted.empty()) {
        const auto pack = m_packs.find(wanted.back());
        wanted.pop_back();
        // A pack already in `used` is not followed again, which also ends the walk when packs need
        // each other.
        if (pack == m_packs.end() || !used.insert(pack->first).second) continue;
        wanted.insert(wanted.end(), pack->second.info.needs.begin(), pack->second.info.needs.end());
    }
    std::erase_if(m_mounted, [&](const KnownPack* pack) {
        if (!pack->info.IsRemote() || used.contains(pack->info.pack)) return false;
        // The list holds const pointers, so the pack is reached through the map. Bundle and list
        // entry go together: `HandBackPages` relies on a listed pack having its bundle.
        m_packs.find(pack->info.pack)->second.bundle.reset();
        return true;
    });
}

void ContentIndex::AddInstalledContent() {
    AddFile(CatalogueFile(kAppFolder, kInstalledCatalogue));
    const std::string fixtures = Settings::Get("fixtures");
    for (const auto word : std::views::split(fixtures, ',')) {
        const std::string_view name(word.begin(), word.end());
        if (!MountFixture(name)) Log::Error("There is no fixture pack '{}'", name);
    }
}

bool ContentIndex::AddFile(const std::filesystem::path& file) {
    // With no content folder the path would be relative and be looked up in the working directory.
    if (Runtime::Options().contentFolder.empty()) return false;
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return false;
    try {
        Add(Catalogue::FromJson(*text), file.parent_path());
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", file.string(), error.what());
        return false;
    }
}

void ContentIndex::CheckRemote(const Catalogue& catalogue) const {
    const auto refuse = [&](std::string_view what, std::string_view name) {
        throw std::runtime_error(fmt::format("the catalogue {} is refused: {} '{}'", catalogue.name, what, name));
    };
    const std::string world = LowerCase(catalogue.name);
    std::set<std::string, std::less<>> own;
    for (const BundleInfo& info : catalogue.bundles) {
        const auto known = m_packs.find(info.pack);
        if (known != m_packs.end() && known->second.catalogue != catalogue.name) refuse("it has the pack", info.pack);
        if (!LowerCase(info.pack).starts_with(world)) refuse("it has another world's pack", info.pack);
        own.insert(info.pack);
        for (const auto& [address, asset] : info.addresses) {
            if (!IsOwnAddress(world, address)) refuse("it has another world's address", address);
            const auto entries = m_addresses.find(NormalizeAddress(address));
            if (entries == m_addresses.end()) continue;
            for (const AddressEntry& entry : entries->second) {
                const auto owner = m_packs.find(PackOfKey(entry.asset.key));
                // The catalogue's own earlier entries are no clash, so that a newer version of it
                // can pass.
                if (owner != m_packs.end() && owner->second.catalogue != catalogue.name) {
                    refuse("it would shadow the address", address);
                }
            }
        }
    }
    // A second pass, since a pack may need one that is listed after it.
    for (const BundleInfo& info : catalogue.bundles) {
        for (const std::string& needed : info.needs) {
            if (!own.contains(needed) && !m_packs.contains(needed)) refuse("no catalogue has the pack", needed);
        }
    }
}

bool ContentIndex::MountFixture(std::string_view pack) {
    return m_packs.contains(pack) || (IsPlainFileName(pack) && AddFile(CatalogueFile(kFixturesFolder, pack)));
}

void ContentIndex::Add(const Catalogue& catalogue, const std::filesystem::path& folder) {
    std::map<std::string, std::shared_ptr<const Bundle>> local;
    // All are opened before `AddPack` changes the index, so one that throws leaves it as it was. A
    // remote pack is skipped here, and `local[...]` below yields null for it.
    for (const BundleInfo& info : catalogue.bundles) {
        if (!info.IsRemote()) local[info.pack] = Bundle::Open(folder / info.file);
    }
    for (const BundleInfo& info : catalogue.bundles) AddPack(info, catalogue.name, local[info.pack]);
}

void ContentIndex::AddPack(const BundleInfo& info, std::string catalogue, std::shared_ptr<const Bundle> bundle) {
    KnownPack& pack = m_packs[info.pack];
    // Its assets may be in use: the first version stays for this run, unless it was given up and is let go.
    if (pack.mountedOnce && !(pack.takenBack && !pack.bundle)) return;
    if (pack.mountedOnce) std::erase(m_mountedOnce, &pack);
    // The whole struct is replaced, which also clears `mountedOnce`, `takenBack` and `unread`, but
    // its place in the map stays the same, so pointers to it still hold.
    pack = {.info = info, .catalogue = std::move(catalogue)};
    for (const auto& [address, asset] : info.addresses) {
        std::vector<AddressEntry>& entries = m_addresses[NormalizeAddress(address)];
        // Put in front, so that the newest catalogue comes first, as `Resolve` expects. The map's
        // key is normalised, while the entry keeps the spelling for the comparison of case there.
        entries.insert(entries.begin(), {std::string(WithoutAssetEnding(address)), asset});
    }
    if (bundle) Mount(pack, std::move(bundle));
}

void ContentIndex::Mount(KnownPack& pack, std::shared_ptr<const Bundle> bundle) {
    if (pack.bundle) return;
    pack.bundle = std::move(bundle);
    if (!std::exchange(pack.mountedOnce, true)) m_mountedOnce.push_back(&pack);
    m_mounted.push_back(&pack);
    ++m_mountCount;
}

void ContentIndex::TakeBack(KnownPack& pack) {
    pack.takenBack = true;
    // Its file in the cache is no longer one to keep.
    std::erase(m_mountedOnce, &pack);
    // Without this, `LetGoOfUnusedBundles` could return at once. The pack may be unmounted when
    // the call returns, or stay while cached assets need it.
    m_letGoWanted = true;
    LetGoOfUnusedBundles();
}

KnownPack* ContentIndex::FindPack(std::string_view name) {
    // `MountFixture` succeeds once a file of that name has been added, yet its catalogue may
    // announce other packs, hence the second look.
    return MountFixture(name) && m_packs.contains(name) ? &m_packs.find(name)->second : nullptr;
}

std::vector<KnownPack*> ContentIndex::PacksOf(std::string_view catalogue) {
    std::vector<KnownPack*> packs;
    for (auto& [name, pack] : m_packs) {
        if (pack.catalogue == catalogue) packs.push_back(&pack);
    }
    return packs;
}

std::vector<KnownPack*> ContentIndex::WithNeeds(std::string_view name) {
    std::vector<KnownPack*> packs;
    const auto add = [&](std::string_view wanted) {
        KnownPack* pack = FindPack(wanted);
        if (!pack) throw std::runtime_error(fmt::format("no catalogue has the pack '{}'", wanted));
        if (std::ranges::find(packs, pack) == packs.end()) packs.push_back(pack);
    };
    add(name);
    // By index, as `add` may grow the vector and move it. If A needs B and C, and B needs C, the
    // result is A, B, C.
    for (size_t next = 0; next < packs.size(); ++next) std::ranges::for_each(packs[next]->info.needs, add);
    return packs;
}

BundleEntries ContentIndex::Entries(std::string_view key) {
    const KnownPack* pack = FindPack(PackOfKey(key));
    return pack ? BundleEntries(pack->bundle, key) : BundleEntries();
}

SharedEntry ContentIndex::Entry(std::string_view kind, std::string_view key) {
    const BundleEntries entries = Entries(key);
    const auto found =
        std::ranges::find(entries, kind, [](const BundleEntry& entry) -> const std::string& { return entry.id.kind; });
    return found == entries.end() ? nullptr : entries.Share(*found);
}

std::vector<AssetId> ContentIndex::Resolve(std::string_view address) {
    if (const auto found = m_addresses.find(NormalizeAddress(address)); found != m_addresses.end()) {
        std::vector<AssetId> sameCase;
        std::vector<AssetId> anyCase;
        for (const auto& [spelling, asset] : found->second) {
            (spelling == WithoutAssetEnding(address) ? sameCase : anyCase).push_back(asset);
        }
        sameCase.insert(sameCase.end(), anyCase.begin(), anyCase.end());
        return sameCase;
    }
    // Failing an address, only text with exactly one '/' is taken for a key. While its pack is not
    // mounted it is passed on unchecked, since there is no bundle to look in.
    const KnownPack* pack = std::ranges::count(address, '/') == 1 ? FindPack(PackOfKey(address)) : nullptr;
    if (!pack || (pack->bundle && pack->bundle->WithKey(address).empty())) return {};
    return {AssetId{.key = std::string(address)}};
}

bool ContentIndex::Names(const std::string& normalized, std::string_view kind) const {
    const auto found = m_addresses.find(normalized);
    return found != m_addresses.end() &&
           std::ranges::any_of(found->second, [kind](const AddressEntry& entry) { return entry.asset.kind == kind; });
}

std::vector<AssetId> ContentIndex::ResolveBelow(std::string_view folder) const {
    std::string prefix = LowerCase(folder);
    // With the '/' added, "woods" does not take in "woodshed/door"; an empty folder stays empty
    // and matches every address.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<AssetId> assets;
    // The map is sorted, so addresses with this prefix are neighbours and the first without it
    // ends the walk.
    for (auto at = m_addresses.lower_bound(prefix); at != m_addresses.end() && at->first.starts_with(prefix); ++at) {
        for (const AddressEntry& entry : at->second) {
            // One asset can have several addresses, or be entered again by a newer catalogue.
            if (std::ranges::count(assets, entry.asset) == 0) assets.push_back(entry.asset);
        }
    }
    return assets;
}

}  // namespace Engine
