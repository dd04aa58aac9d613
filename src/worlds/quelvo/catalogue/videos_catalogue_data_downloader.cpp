/*
 * Fetches the catalogue text, shipped or from the service, parses it, and loads thumbnails.
 * Failures come back as empty values: an empty string, an id of 0, no catalogue or no texture. A
 * remote catalogue takes two steps, first the current id and then the document named after it. A
 * thumbnail is sought among the installed pictures if asked for, then in the disk cache, then on
 * the web, and a download that decodes is cached.
 */
#include "worlds/quelvo/catalogue/videos_catalogue_data_downloader.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/file_asset.h"
#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_request.h"
#include "engine/net/url.h"
#include "engine/render/texture_decoding.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/video/film.h"
#include "framework/core/constants.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace QUELVO::VideosCatalogueDataDownloader {
namespace {

constexpr char kResourcesCataloguePath[] = "Quelvo/catalogue_quelvo";
constexpr char kRemoteCatalogueIdUrl[] = "quelvo/current_catalogue_id.txt";
constexpr char kRemoteCatalogueUrl[] = "quelvo/catalogue_quelvo";
// Connecting and stalling may each take 4 seconds, and a whole request 8.
constexpr float kPatienceSeconds = 4;  // the planet is unusable for as long as the service keeps us waiting

// The path is taken by value, so the coroutine owns it while suspended. No service setting, and a
// failed request, both give an empty string.
Task<std::string> FetchFromService(std::string path) {
    std::string service = Settings::Get("video_service");
    if (service.empty()) co_return "";
    if (!service.ends_with('/')) service += '/';
    auto request = HttpRequest::Get(service + path, {.connectSeconds = kPatienceSeconds,
                                                     .stallSeconds = kPatienceSeconds,
                                                     .deadlineSeconds = 2 * kPatienceSeconds});
    co_await request;
    co_return request.Succeeded() ? request.TakeBody() : "";
}

// A film still of that name takes precedence over a texture resource.
Task<AssetRef<Texture>> FindInstalledPicture(std::string name) {
    const AssetRef<Texture> still = co_await Film::LoadStill(name);
    co_return still ? still : Assets::FindResource<Texture>(name);
}

/// Runs on a worker. Gives the reason for a failure.
std::string StorePicture(const fs::path& file, const std::string& download) {
    // The caller has already decoded these bytes under the same limits, so a value is expected
    // here.
    const Pixels pixels = Pixels::Decode(download, kDownloadedPicture).value();
    // The file keeps the format its name promises: "a.png" is encoded as PNG, and any name without
    // "png" in its extension as JPEG.
    const bool isPng = file.extension().string().find("png") != std::string::npos;
    try {
        WriteFileAtomically(file, isPng ? pixels.EncodePng() : pixels.EncodeJpeg());
        return {};
    } catch (const std::system_error& error) {
        return error.what();
    }
}

// A failed write is only logged; the picture already decoded is still returned to the tile.
Task<> CachePicture(fs::path file, std::string download) {
    const std::string failure = co_await InBackground([file, download] { return StorePicture(file, download); });
    if (failure.empty()) co_return;
    Log::Error("Could not save file to local! {}", file.string());
    Log::Error("Message: {}", failure);
}

}  // namespace

std::string FetchResourcesCatalogueAsString() {
    if (const auto file = Assets::FindResource<FileAsset>(kResourcesCataloguePath)) return std::string(file->Text());
    Log::Error("Could not find catalogue from resources");
    return {};
}

std::optional<AppJsonInfo> AppJsonInfoFromText(std::string_view text) {
    // Text that doesn't parse yields an empty container, so it ends like a document without "app":
    // with no catalogue.
    return FromJson<JsonDataContainer>(text).value_or(JsonDataContainer{}).app;
}

Task<int> FetchRemoteCatalogueCurrentId() {
    std::istringstream answer(co_await FetchFromService(kRemoteCatalogueIdUrl));
    int id = 0;
    std::string rest;
    // The answer must be a single number. "12" with a line break after it gives 12, while "12 x",
    // an empty answer or an error page gives 0.
    co_return (answer >> id) && !(answer >> rest) ? id : 0;
}

Task<std::string> FetchRemoteCatalogueAsyncAsString(int catalogueId) {
    // Id 12 asks for "quelvo/catalogue_quelvo_12.json".
    return FetchFromService(fmt::format("{0}_{1}.json", kRemoteCatalogueUrl, catalogueId));
}

Task<AssetRef<Texture>> GetTexture2DAsync(std::string thumbnailUrl, std::string folderToCacheTexture,
                                          bool loadFromResources) {
    if (loadFromResources) {
        if (const auto installed = co_await FindInstalledPicture(thumbnailUrl)) co_return installed;
    }
    // A name that isn't a web address can only be an installed picture, so the search ends here.
    if (!IsWebUrl(thumbnailUrl)) co_return nullptr;

    // An address ending in "/a/b.png" gives "b.png".
    const std::string name = thumbnailUrl.substr(thumbnailUrl.rfind('/') + 1);
    // The name comes from the catalogue and becomes part of a path on disk. If it isn't a plain
    // file name, the picture is still downloaded, but the cache is neither read nor written.
    const bool cacheable = IsPlainFileName(name);
    const fs::path file = fs::path(QY::Constants::LocalUrls::PersistentDataPath()) / folderToCacheTexture / name;
    if (cacheable) {
        if (const auto cached = co_await ReadInBackground(file, kDownloadedPicture)) co_return cached;
    }

    auto request = HttpRequest::Get(thumbnailUrl);
    co_await request;
    const AssetRef<Texture> picture =
        request.Succeeded() ? co_await DecodeInBackground(std::string(request.Body()), kDownloadedPicture) : nullptr;
    // Only what has decoded is stored, so an error page never lands in the cache. Taking the body
    // comes last, because decoding needed its own copy of it.
    if (picture && cacheable) co_await CachePicture(file, request.TakeBody());
    co_return picture;
}

}  // namespace QUELVO::VideosCatalogueDataDownloader
