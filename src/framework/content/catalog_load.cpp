// The content manager's loading of catalogues.

#include "engine/assets/bundle_cache.h"
#include "engine/assets/content_index.h"
#include "engine/assets/pack_check.h"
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

std::string HashKey(const std::string& name) { return name + "_hash"; }
/// The server's hash of the catalogue whose world came damaged, and was given up.
std::string GivenUpHashKey(const std::string& name) { return name + "_given_up_hash"; }

fs::path CachedCatalogue(const std::string& name) {
    return Constants::LocalUrls::PersistentDataPath() + AddressablesManager::kLocalCataloguesFolder + name + ".json";
}

/// A downloaded catalogue waits beside the cached one until it has brought its world.
fs::path CatalogueOnTrial(const std::string& name) { return CachedCatalogue(name) += ".new"; }

Task<bool> LoadCatalogueFile(fs::path file, AddressablesManager::Progress progress, float start, float divider) {
    const LoadHandle load = Addresses::LoadCatalogue(file);
    while (!load.IsDone()) {
        progress(start + load.Fraction() / divider);
        co_await NextFrame{};
    }
    Trace(kFilter, "Catalogue Loaded. Status: {}", StatusName(load.Status()));
    co_return load.Succeeded();
}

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
        co_return co_await LoadCatalogueFile(file, m_progress, 0, 1) ? CatalogResult::local_or_cached_succeeded
                                                                     : CatalogResult::not_found;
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
        const auto isStored = [&](const std::string& key) {
            return remoteHash && StoredSettings::Has(key) && StoredSettings::GetString(key) == *remoteHash;
        };
        // While the server still sends the update whose world came damaged, the copy on the device serves.
        bool getFromLocalCache = isStored(HashKey(m_name)) || isStored(GivenUpHashKey(m_name));
        Trace(kFilter, "local path set to: {}", CachedFile().string());

        for (const bool isRetry : {false, true}) {
            if (!getFromLocalCache && co_await Download(remoteHash)) co_return CatalogResult::remote_succeeded;
            if (co_await LoadInLastBand(CachedFile())) {
                co_return getFromLocalCache ? CatalogResult::local_or_cached_succeeded
                                            : CatalogResult::remote_succeeded;
            }
            getFromLocalCache = false;
            if (!isRetry) StoredSettings::Delete(HashKey(m_name));
        }
        co_return hash.Succeeded() ? CatalogResult::not_found : CatalogResult::no_internet_available;
    }

private:
    std::string RemoteBase() const { return kUri() + "Android/" + (IsWebUrl(kUri()) ? EscapeUrl(m_name) : m_name); }
    fs::path CachedFile() const { return CachedCatalogue(m_name); }

    Task<HttpRequest> Get(const char* ending, float bandStart, float deadlineSeconds) {
        const HttpRequest request =
            HttpRequest::Get(fmt::format("{}.{}", RemoteBase(), ending),
                             {.deadlineSeconds = deadlineSeconds, .maxBytes = kRecordFileBytes});
        m_manager.GetProgressBarAsync(request, m_progress, bandStart, kBandCount);
        co_await request;
        Trace(kFilter, "{} get request finished. Status: {}", ending, request.Succeeded() ? "Succeed" : "Failed");
        co_return request;
    }

    /// The cached copy is what the app plays from offline, so only a catalogue that has loaded, and then brought its
    /// world, may replace it (`KeepCatalogue`). When the new one cannot be stored, as on a full or read-only disk, the
    /// cached one serves.
    Task<bool> Download(std::optional<std::string> remoteHash) {
        Trace(kFilter, "Not in cache! Downloading file");
        Trace(kFilter, "Sending web request to retrieve json file");
        const HttpRequest request = co_await Get("json", kDownloadBandStart, kCatalogueSeconds);
        if (!request.Succeeded()) co_return false;

        const fs::path candidate = CatalogueOnTrial(m_name);
        try {
            WriteFileAtomically(candidate, request.Body());
        } catch (const std::system_error& error) {
            Log::Warning("The catalogue {} cannot be stored: {}", m_name, error.what());
            co_return false;
        }
        if (!co_await LoadInLastBand(candidate)) {
            std::error_code error;
            fs::remove(candidate, error);
            co_return false;
        }
        m_manager.m_catalogsOnTrial[m_name] = remoteHash;
        co_return true;
    }

    Task<bool> LoadInLastBand(fs::path file) {
        Trace(kFilter, "starting to load catalog from path: {}", file.string());
        return LoadCatalogueFile(std::move(file), m_progress, kLoadBandStart, kBandCount);
    }

    AddressablesManager& m_manager;
    std::string m_name;
    Progress m_progress;
};

void AddressablesManager::KeepCatalogue(const std::string& catalogName) {
    const auto onTrial = m_catalogsOnTrial.find(catalogName);
    if (onTrial == m_catalogsOnTrial.end()) return;
    const std::optional<std::string> hash = onTrial->second;
    m_catalogsOnTrial.erase(onTrial);

    std::error_code error;
    fs::rename(CatalogueOnTrial(catalogName), CachedCatalogue(catalogName), error);
    if (error) {
        // It plays now; the next run downloads it again.
        Log::Warning("The catalogue {} cannot be stored: {}", catalogName, error.message());
        return;
    }
    Trace(kFilter, "Saved json file in: {}", CachedCatalogue(catalogName).string());
    BundleCache::DropPrevious(catalogName);
    StoredSettings::Delete(GivenUpHashKey(catalogName));
    // Without a hash, the next run cannot know that this copy is current, and downloads again.
    if (hash) {
        StoredSettings::SetString(HashKey(catalogName), *hash);
    } else {
        StoredSettings::Delete(HashKey(catalogName));
    }
}

Task<bool> AddressablesManager::GoBackToCachedCatalogue(std::string catalogName) {
    if (!m_catalogsOnTrial.contains(catalogName)) co_return false;
    const fs::path cached = CachedCatalogue(catalogName);
    // Without a copy there is no world that the new one could cost, and it is kept as it would have been: its world
    // is read whole as it comes (`ReadWorldOnTrial`).
    if (!HasCopyOnDevice(catalogName)) {
        KeepCatalogue(catalogName);
        co_return false;
    }
    std::error_code error;
    m_catalogsOnTrial.erase(catalogName);
    fs::remove(CatalogueOnTrial(catalogName), error);
    if (!co_await LoadCatalogueFile(cached, {}, 0, 1)) co_return false;
    // The world plays as it was, so this is all that tells of the server's fault.
    Log::Error("The catalogue {} from the server cannot bring its world: the copy on the device serves", catalogName);
    co_return true;
}

bool AddressablesManager::HasCopyOnDevice(const std::string& catalogName) {
    std::error_code error;
    return fs::is_regular_file(CachedCatalogue(catalogName), error);
}

LoadHandle AddressablesManager::ReadWorldOnTrial(const std::string& catalogName) {
    if (!IsOnTrial(catalogName) && !PackCheck::HasUnread(catalogName)) return {};
    const LoadHandle read = PackCheck::ReadWhole(catalogName);
    read.OnCompleted({this, [this, catalogName](const LoadHandle& done) {
                          if (done.Succeeded()) return KeepCatalogue(catalogName);
                          Trace(kFilter, "The world of {} does not read whole: {}", catalogName, done.Error());
                          GiveUpCatalogue(catalogName);
                      }});
    return read;
}

void AddressablesManager::GiveUpCatalogue(const std::string& catalogName) {
    const auto onTrial = m_catalogsOnTrial.find(catalogName);
    if (onTrial == m_catalogsOnTrial.end()) return;
    const std::optional<std::string> hash = onTrial->second;
    const bool hasCopy = HasCopyOnDevice(catalogName);
    m_catalogsOnTrial.erase(onTrial);
    std::error_code error;
    fs::remove(CatalogueOnTrial(catalogName), error);
    BundleCache::PutBackPrevious(catalogName);
    // The next visit loads a catalogue again. Without a copy it is the server's, whose world is then read again: a
    // world is trusted only once all of it has read.
    m_loadedExtraCatalogs.erase(catalogName);
    if (!hasCopy) return Log::Error("The world of the catalogue {} from the server cannot be read", catalogName);
    // The copy serves, and in every run until the server's hash changes.
    if (hash) StoredSettings::SetString(GivenUpHashKey(catalogName), *hash);
    Log::Error("The world of the catalogue {} from the server cannot be read: the copy on the device serves",
               catalogName);
}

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
        if (isLocal) {
            Log::Error("{} - Could not load content catalogue async! - Path: {}", error.what(), catalogName);
        } else {
            Log::Error("Could not load content catalogue async! - Path: {} Exception: {}", catalogName, error.what());
        }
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
