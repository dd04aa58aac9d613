#include "engine/assets/bundle_cache.h"

#include <algorithm>
#include <map>

#include "engine/assets/addresses.h"
#include "engine/assets/content_index.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/net/http_request.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace Engine::BundleCache {
namespace {

using SharedBundle = std::shared_ptr<const Bundle>;

/// The newest download of each pack: loads that want the same bundle share one.
struct Downloads {
    std::map<const KnownPack*, LoadHandle> byPack;
};

std::filesystem::path CachedFile(const KnownPack& pack) {
    return Addresses::CacheFolder() / fmt::format("{}_{}", LowerCase(pack.catalogue), pack.info.pack) / "bundle";
}

/// The bundle that a download replaced, kept until the world that came has shown itself whole.
std::filesystem::path PreviousFile(const KnownPack& pack) { return CachedFile(pack) += ".previous"; }

/// Where a download arrives before it takes the cached bundle's place.
std::filesystem::path ArrivingFile(const KnownPack& pack) { return CachedFile(pack) += ".new"; }

/// Stands beside a cached bundle that has not yet been read whole: one that came while the app was killed during its
/// read is read again in the next run, not trusted for having been stored.
std::filesystem::path UnreadMark(const KnownPack& pack) { return CachedFile(pack) += ".unread"; }

void RemoveUnreadMark(const KnownPack& pack) {
    std::error_code none;
    std::filesystem::remove(UnreadMark(pack), none);
}

/// Null unless the file holds the bundle of that size and SHA-256. Measured before it is mapped and hashed: a huge
/// file in its place would be read whole.
SharedBundle OpenIfItIs(const std::filesystem::path& file, std::uint64_t size, const std::string& sha256) {
    std::error_code error;
    if (IsInTheWay(file) || std::filesystem::file_size(file, error) != size) return nullptr;
    try {
        return Bundle::Open(file, sha256);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

/// False when the mark cannot be written, and so a bundle stored after it could be trusted unread in a later run.
bool MarkUnread(const KnownPack& pack) {
    try {
        WriteFileAtomically(UnreadMark(pack), "");
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (IsInTheWay(to) && !SetAside(to)) return false;
    std::filesystem::rename(from, to, error);
    return !error;
}

std::vector<KnownPack*> MissingPacks(const std::vector<AssetId>& ids) {
    std::vector<KnownPack*> missing = ContentIndex::Get().WithNeeds(PackOfKey(ids.front().key));
    std::erase_if(missing, [](const KnownPack* pack) { return pack->bundle != nullptr; });
    return missing;
}

Task<> MountCached(KnownPack* pack) {
    try {
        SharedBundle bundle =
            co_await InBackground<SharedBundle>([pack, file = CachedFile(*pack), previous = PreviousFile(*pack),
                                                 size = pack->info.size, sha256 = pack->info.sha256] {
                if (SharedBundle bundle = OpenIfItIs(file, size, sha256)) return bundle;
                // The catalogue that an update was to replace is still the one in use, as after a run that ended before
                // the update's world had shown itself whole: its bundle is the one that the update's download replaced,
                // which was read whole when it came.
                SharedBundle bundle = OpenIfItIs(previous, size, sha256);
                if (!bundle || !Replace(previous, file)) throw std::runtime_error("not the bundle");
                RemoveUnreadMark(*pack);
                return bundle;
            });
        ContentIndex::Get().Mount(*pack, std::move(bundle));
        std::error_code none;
        if (std::filesystem::exists(UnreadMark(*pack), none)) pack->unread = true;
    } catch (const std::runtime_error&) {
        // Missing, out of date or damaged: a download replaces it.
    }
}

/// Streams the bundle into the cache, where it replaces the old one only once its size and SHA-256 are the
/// catalogue's. The old one stays beside it until `DropPrevious`. Whatever else stands in its place (a folder, a
/// pipe) is set aside first.
Task<> Download(KnownPack* pack, LoadOperation::Shared operation) {
    const BundleInfo& info = pack->info;
    const std::filesystem::path file = CachedFile(*pack);
    const std::filesystem::path arriving = ArrivingFile(*pack);
    for (const std::filesystem::path& place : {file, arriving}) {
        if (IsInTheWay(place) && !SetAside(place))
            throw std::runtime_error(fmt::format("{}: cannot be stored", info.file));
    }

    const std::string url = Addresses::ContentServer() + info.serverFolder;
    auto request = HttpRequest::Get(url + (IsWebUrl(url) ? EscapeUrl(info.file) : info.file),
                                    {.deadlineSeconds = HttpOptions::DeadlineForBytes(info.size),
                                     .maxBytes = info.size,
                                     .saveAs = arriving,
                                     .expectedSize = info.size,
                                     .sha256 = info.sha256});
    while (!request.IsDone()) {
        operation->downloadedBytes = request.DownloadedBytes();
        co_await NextFrame{};
    }
    if (!request.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", info.file, request.Error()));
    std::error_code noOldOne;
    if (!MarkUnread(*pack) ||
        (std::filesystem::is_regular_file(file, noOldOne) && !Replace(file, PreviousFile(*pack))) ||
        !Replace(arriving, file)) {
        throw std::runtime_error(fmt::format("{}: cannot be stored", info.file));
    }

    SharedBundle bundle = co_await InBackground<SharedBundle>([file] { return Bundle::Open(file); });
    ContentIndex::Get().Mount(*pack, std::move(bundle));
    pack->unread = true;
}

LoadHandle JoinDownload(KnownPack* pack) {
    LoadHandle& download = State<Downloads>().byPack[pack];
    if (download.IsDone() && !pack->bundle) {
        const auto operation = std::make_shared<LoadOperation>();
        download = LoadOperation::Start(operation, Download(pack, operation));
    }
    return download;
}

}  // namespace

bool HoldsMountedBundle(const std::filesystem::path& folder) {
    const auto isThere = [&](const KnownPack* pack) {
        return pack->info.IsRemote() && CachedFile(*pack).parent_path().lexically_normal() == folder.lexically_normal();
    };
    return std::ranges::any_of(ContentIndex::Get().MountedOnce(), isThere);
}

void PutBackPrevious(std::string_view catalogue) {
    ContentIndex& index = ContentIndex::Get();
    for (KnownPack* pack : index.PacksOf(catalogue)) {
        if (!pack->info.IsRemote()) continue;
        std::error_code none;
        if (std::filesystem::is_regular_file(PreviousFile(*pack), none)) {
            if (Replace(PreviousFile(*pack), CachedFile(*pack))) {
                RemoveUnreadMark(*pack);
            } else {
                Log::Warning("Could not put back {}", CachedFile(*pack).string());
            }
        }
        index.TakeBack(*pack);
    }
    // What was read of them and is not used goes now, and with it their bundles: as when a world is left.
    AssetCache::UnloadUnused();
}

void DropPrevious(std::string_view catalogue) {
    for (const KnownPack* pack : ContentIndex::Get().PacksOf(catalogue)) {
        std::error_code error;
        if (pack->info.IsRemote()) std::filesystem::remove(PreviousFile(*pack), error);
    }
}

void NoteReadWhole(KnownPack& pack) {
    pack.unread = false;
    RemoveUnreadMark(pack);
}

Task<std::vector<AssetId>> Survey(std::string address, LoadOperation::Shared operation) {
    std::vector<AssetId> ids = ContentIndex::Get().Resolve(address);
    if (ids.empty()) throw std::runtime_error(fmt::format("no catalogue has the address '{}'", address));
    for (KnownPack* pack : MissingPacks(ids)) {
        // A version found damaged is neither mounted nor fetched again: its catalogue is to be loaded anew.
        if (pack->takenBack) throw std::runtime_error(fmt::format("the pack '{}' was given up", pack->info.pack));
        co_await MountCached(pack);
    }
    for (const KnownPack* pack : MissingPacks(ids)) operation->downloadSize += pack->info.size;
    co_return ids;
}

Task<std::vector<AssetId>> Fetch(std::string address, LoadOperation::Shared operation, float share) {
    std::vector<AssetId> ids = co_await Survey(std::move(address), operation);
    std::uint64_t finishedBytes = 0;
    for (KnownPack* pack : MissingPacks(ids)) {
        const LoadHandle download = JoinDownload(pack);
        while (!download.IsDone()) {
            operation->downloadedBytes = finishedBytes + download.DownloadedBytes();
            operation->Advance(share * operation->downloadedBytes /
                               std::max<std::uint64_t>(1, operation->downloadSize));
            co_await NextFrame{};
        }
        if (!pack->bundle) throw std::runtime_error(download.Error());
        finishedBytes += pack->info.size;
        operation->downloadedBytes = finishedBytes;
    }
    co_return ids;
}

}  // namespace Engine::BundleCache
