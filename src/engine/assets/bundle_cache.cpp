#include "engine/assets/bundle_cache.h"

#include <algorithm>
#include <map>

#include "engine/assets/addresses.h"
#include "engine/assets/content_index.h"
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

std::vector<KnownPack*> MissingPacks(const std::vector<AssetId>& ids) {
    std::vector<KnownPack*> missing = ContentIndex::Get().WithNeeds(PackOfKey(ids.front().key));
    std::erase_if(missing, [](const KnownPack* pack) { return pack->bundle != nullptr; });
    return missing;
}

Task<> MountCached(KnownPack* pack) {
    try {
        SharedBundle bundle = co_await InBackground<SharedBundle>(
            [file = CachedFile(*pack), size = pack->info.size, sha256 = pack->info.sha256] {
                // Measured before it is mapped and hashed: a huge file in its place would be read whole.
                std::error_code error;
                if (IsInTheWay(file) || std::filesystem::file_size(file, error) != size) {
                    throw std::runtime_error("not the bundle");
                }
                return Bundle::Open(file, sha256);
            });
        ContentIndex::Get().Mount(*pack, std::move(bundle));
    } catch (const std::runtime_error&) {
        // Missing, out of date or damaged: a download replaces it.
    }
}

/// Streams the bundle into the cache, where it replaces the old one only once its size and SHA-256 are the
/// catalogue's. Whatever else stands in its place (a folder, a pipe) is set aside first.
Task<> Download(KnownPack* pack, LoadOperation::Shared operation) {
    const BundleInfo& info = pack->info;
    const std::filesystem::path file = CachedFile(*pack);
    if (IsInTheWay(file) && !SetAside(file)) throw std::runtime_error(fmt::format("{}: cannot be stored", info.file));

    const std::string url = Addresses::ContentServer() + info.serverFolder;
    auto request = HttpRequest::Get(url + (IsWebUrl(url) ? EscapeUrl(info.file) : info.file),
                                    {.deadlineSeconds = HttpOptions::DeadlineForBytes(info.size),
                                     .maxBytes = info.size,
                                     .saveAs = file,
                                     .expectedSize = info.size,
                                     .sha256 = info.sha256});
    while (!request.IsDone()) {
        operation->downloadedBytes = request.DownloadedBytes();
        co_await NextFrame{};
    }
    if (!request.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", info.file, request.Error()));

    SharedBundle bundle = co_await InBackground<SharedBundle>([file] { return Bundle::Open(file); });
    ContentIndex::Get().Mount(*pack, std::move(bundle));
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

Task<std::vector<AssetId>> Survey(std::string address, LoadOperation::Shared operation) {
    std::vector<AssetId> ids = ContentIndex::Get().Resolve(address);
    if (ids.empty()) throw std::runtime_error(fmt::format("no catalogue has the address '{}'", address));
    for (KnownPack* pack : MissingPacks(ids)) co_await MountCached(pack);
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
