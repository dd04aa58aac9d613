// The content manager's loading of catalogues.

#include "engine/net/http_request.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace QY {
namespace {

/// A remote catalogue's progress is in three bands: its hash, its download, and its load.
constexpr float kBandCount = 3;
constexpr float kHashBandStart = 0;
constexpr float kDownloadBandStart = 0.33f;
constexpr float kLoadBandStart = 0.66f;

constexpr char kFilter[] = "Addressables";
/// A catalogue is a record of a few thousand lines at most.
constexpr float kCatalogueSeconds = 15;

Task<> FollowRequest(HttpRequest request, AddressablesManager::Progress progress, float start, float divider) {
    while (!request.IsDone()) {
        progress(start + request.Progress() / divider);
        co_await NextFrame{};
    }
}

}  // namespace

/// One call of `LoadContentCatalogAsync`.
class AddressablesManager::CatalogLoad {
public:
    CatalogLoad(AddressablesManager& manager, std::string name, Progress progress)
        : m_manager(manager), m_name(std::move(name)), m_progress(std::move(progress)) {}

    Task<CatalogResult> Local() {
        const fs::path file = Addresses::RuntimeFolder() / (m_name.ends_with(".json") ? m_name : m_name + ".json");
        Trace(kFilter, "Searching for catalog in: {}", file.string());
        co_return co_await LoadFile(file, 0, 1) ? CatalogResult::local_or_cached_succeeded : CatalogResult::not_found;
    }

    Task<CatalogResult> Remote() {
        Trace(kFilter, "trying get hash: {}.hash", RemoteBase());
        const HttpRequest hash = co_await Get("hash", kHashBandStart, HttpOptions::kSmallFileSeconds);
        // A server too slow for its hash would be as slow with the catalogue: a cached world opens from its cache.
        std::error_code noCache;
        if (hash.Result() == HttpResult::ConnectionError && fs::exists(CachedFile(), noCache) &&
            co_await LoadInLastBand(CachedFile())) {
            co_return CatalogResult::local_or_cached_succeeded;
        }
        const std::optional<std::string> remoteHash = hash.Succeeded() ? HashOfAnswer(hash.Body()) : std::nullopt;
        bool getFromLocalCache =
            remoteHash && StoredSettings::Has(HashKey()) && StoredSettings::GetString(HashKey()) == *remoteHash;
        Trace(kFilter, "local path set to: {}", CachedFile().string());

        for (const bool isRetry : {false, true}) {
            if (!getFromLocalCache && co_await Download(remoteHash)) co_return CatalogResult::remote_succeeded;
            if (co_await LoadInLastBand(CachedFile())) {
                co_return getFromLocalCache ? CatalogResult::local_or_cached_succeeded
                                            : CatalogResult::remote_succeeded;
            }
            getFromLocalCache = false;
            if (!isRetry) StoredSettings::Delete(HashKey());
        }
        co_return hash.Succeeded() ? CatalogResult::not_found : CatalogResult::no_internet_available;
    }

private:
    std::string HashKey() const { return m_name + "_hash"; }
    std::string RemoteBase() const { return kUri() + "Android/" + (IsWebUrl(kUri()) ? EscapeUrl(m_name) : m_name); }
    fs::path CachedFile() const {
        return Constants::LocalUrls::PersistentDataPath() + kLocalCataloguesFolder + m_name + ".json";
    }

    Task<HttpRequest> Get(const char* ending, float bandStart, float deadlineSeconds) {
        const HttpRequest request =
            HttpRequest::Get(fmt::format("{}.{}", RemoteBase(), ending),
                             {.deadlineSeconds = deadlineSeconds, .maxBytes = kRecordFileBytes});
        m_manager.GetProgressBarAsync(request, m_progress, bandStart, kBandCount);
        co_await request;
        Trace(kFilter, "{} get request finished. Status: {}", ending, request.Succeeded() ? "Succeed" : "Failed");
        co_return request;
    }

    /// The cached copy is what the app plays from offline, so only a catalogue that has loaded may replace it. When
    /// the new one cannot be stored, as on a full or read-only disk, the cached one serves.
    Task<bool> Download(std::optional<std::string> remoteHash) {
        Trace(kFilter, "Not in cache! Downloading file");
        Trace(kFilter, "Sending web request to retrieve json file");
        const HttpRequest request = co_await Get("json", kDownloadBandStart, kCatalogueSeconds);
        if (!request.Succeeded()) co_return false;

        const fs::path candidate = CachedFile() += ".new";
        try {
            WriteFileAtomically(candidate, request.Body());
        } catch (const std::system_error& error) {
            Log::Warning("The catalogue {} cannot be stored: {}", m_name, error.what());
            co_return false;
        }
        std::error_code error;
        if (!co_await LoadInLastBand(candidate)) {
            fs::remove(candidate, error);
            co_return false;
        }
        // An overlapping load of the same catalogue may have moved the file already.
        if (fs::exists(candidate, error)) fs::rename(candidate, CachedFile(), error);
        if (error) {
            // It plays now; the next run downloads it again.
            Log::Warning("The catalogue {} cannot be stored: {}", m_name, error.message());
            co_return true;
        }
        Trace(kFilter, "Saved json file in: {}", CachedFile().string());
        // Without a hash, the next run cannot know that this copy is current, and downloads again.
        if (remoteHash) {
            StoredSettings::SetString(HashKey(), *remoteHash);
        } else {
            StoredSettings::Delete(HashKey());
        }
        co_return true;
    }

    Task<bool> LoadInLastBand(fs::path file) {
        Trace(kFilter, "starting to load catalog from path: {}", file.string());
        return LoadFile(std::move(file), kLoadBandStart, kBandCount);
    }

    Task<bool> LoadFile(fs::path file, float start, float divider) {
        const LoadHandle load = Addresses::LoadCatalogue(file);
        while (!load.IsDone()) {
            m_progress(start + load.Fraction() / divider);
            co_await NextFrame{};
        }
        Trace(kFilter, "Catalogue Loaded. Status: {}", StatusName(load.Status()));
        co_return load.Succeeded();
    }

    AddressablesManager& m_manager;
    std::string m_name;
    Progress m_progress;
};

std::string AddressablesManager::kUri() { return Constants::RemoteUrls::kBundlesCdnPath(); }

std::optional<std::string> AddressablesManager::HashOfAnswer(std::string_view answer) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    constexpr size_t kLongest = 256;
    const size_t start = answer.find_first_not_of(kWhiteSpace);
    if (start == answer.npos) return std::nullopt;
    const std::string_view hash = answer.substr(start, answer.find_last_not_of(kWhiteSpace) + 1 - start);
    const bool plain = hash.size() <= kLongest && std::ranges::all_of(hash, [](char c) { return c > ' ' && c <= '~'; });
    return plain ? std::optional<std::string>(hash) : std::nullopt;
}

void AddressablesManager::GetProgressBarAsync(HttpRequest request, Progress progress, float startProgressValue,
                                              float progressDivider) {
    StartTask(FollowRequest(std::move(request), std::move(progress), startProgressValue,
                            progressDivider == 0 ? 1 : progressDivider));
}

Task<AddressablesManager::CatalogResult> AddressablesManager::LoadContentCatalogAsync(std::string catalogName,
                                                                                      bool isLocal, Progress progress) {
    const char* localFlag = isLocal ? "True" : "False";
    Trace(kFilter, "Loading catalog: {}  - Is Local: {}", catalogName, localFlag);
    if (m_loadedExtraCatalogs.contains(catalogName)) co_return CatalogResult::local_or_cached_succeeded;
    Trace(kFilter, "Started loading catalog with name: {} -> Is Local: {}", catalogName, localFlag);
    progress(0);

    CatalogResult result = CatalogResult::not_found;
    CatalogLoad load(*this, catalogName, progress);
    try {
        // The name comes from a world's record, which may itself be remote content.
        if (IsPlainFileName(catalogName)) result = co_await (isLocal ? load.Local() : load.Remote());
    } catch (const std::system_error& error) {
        Log::Error("Could not load content catalogue async! - Path: {} Exception: {}", catalogName, error.what());
    }
    if (result == CatalogResult::local_or_cached_succeeded || result == CatalogResult::remote_succeeded) {
        m_loadedExtraCatalogs.insert(catalogName);
    } else {
        Log::Error("Something went wrong while loading catalog.Quitting");
    }
    progress(1);
    co_return result;
}

}  // namespace QY
