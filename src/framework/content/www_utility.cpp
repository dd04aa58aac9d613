#include "framework/content/www_utility.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/background.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "framework/core/constants.h"
#include "framework/core/data_manager.h"
#include "framework/core/game_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY::Functions::WWWUtility {
namespace {

constexpr float kWaitSeconds = 0.2f;
constexpr float kProgressSeconds = 0.1f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// This is a case-sensitive search within the text: ".png" counts as a picture, but "PNG" does not
// and is stored byte for byte.
bool IsImage(std::string_view extension) {
    return Contains(extension, "jpg") || Contains(extension, "jpeg") || Contains(extension, "png");
}

// An empty result makes a plain request, with no decoding and none of the picture's limits.
std::optional<PictureLimits> PictureOf(const CachedFile& file) {
    return IsImage(file.extension) ? std::optional(file.picture) : std::nullopt;
}

bool FileExists(const std::string& path) {
    // The overload with an error code returns false where the other would throw, so an unreadable
    // path counts as a missing file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// Without the managers, as in a scene opened on its own, the runtime is the owner.
void RunOn(Ref<Behaviour> host, Ref<Behaviour> fallback, Routine routine) {
    if (!host) host = fallback;
    host ? host->StartRoutine(std::move(routine)) : StartTask(Lifetime::OfRuntime(), std::move(routine));
}

std::string PathOf(const CachedFile& file) {
    const std::string data = Constants::LocalUrls::PersistentDataPath();
    // A folder that already contains the data path is used as it stands; otherwise the two are
    // joined without a separator. With a data path of "/data", the folder "/icons", name "star"
    // and extension "png" give "/data/icons/star.png". The folder is created on the way, even if
    // no download follows.
    const std::string folder = Contains(file.folderName, data) ? file.folderName : data + file.folderName;
    return CreateOrGetLocalDataPath(folder) + file.filename + "." + file.extension;
}

/// False when it cannot be read: the copy is then deleted.
Task<bool> ServeLocalCopy(CachedFile file, std::string path) {
    FileRequest request(GetLocalFilePath(path), PictureOf(file));
    co_await request.Send();
    if (request.Succeeded()) {
        file.onSucceed(path, request);
        co_return true;
    }
    Log::Error("ERROL: {}", request.Error());
    std::error_code ignored;
    // A damaged copy would otherwise be found and fail again on the next request. With it gone,
    // the caller goes on to download.
    std::filesystem::remove(path, ignored);
    co_return false;
}

/// Writes the answer to `path`. Decoding a picture, encoding it and writing it take milliseconds, which a worker
/// spends rather than a frame.
std::function<void()> Storing(const CachedFile& file, const std::string& path, const FileRequest& request) {
    // The worker gets its own copy of the body and does not touch the request. Sharing it keeps
    // copies of the std::function cheap.
    auto body = std::make_shared<const std::string>(request.Body());
    if (!IsImage(file.extension)) return [path, body] { WriteFileAtomically(path, *body); };
    // A picture is encoded anew in the format its extension names, so a PNG that arrives for a
    // "jpg" file is written as JPEG.
    return [path, png = Contains(file.extension, "png"), limits = file.picture, body] {
        const std::optional<Pixels> pixels = Pixels::Decode(*body, limits);
        // Thrown on the worker and caught in Store, which turns it into a failed result.
        if (!pixels) throw std::runtime_error("the picture cannot be decoded");
        WriteFileAtomically(path, png ? pixels->EncodePng() : pixels->EncodeJpeg());
    };
}

Task<bool> Store(std::function<void()> storing, bool isImage, std::string url) {
    std::string failure;
    try {
        // An exception from the worker comes out of this co_await. Catching it here lets Download
        // go on to call onError.
        co_await InBackground([storing = std::move(storing)] { return storing(), true; });
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty()) co_return true;
    Log::Error("{}{}",
               isImage ? "File Request: Error transforming file to jpg. Url: "
                       : "File Request: Error writing file to disk. Url: ",
               url);
    Log::Error("some error while getting file: {}", failure);
    co_return false;
}

Routine Download(CachedFile file, std::string path) {
    FileRequest request(file.url, PictureOf(file));
    RoutineHandle progress;
    // Progress is shown on the data manager, as a second routine beside the download; without a
    // manager the download runs silently.
    if (file.onDownload && DataManager::Instance()) {
        progress = DataManager::Instance()->StartRoutine(ShowProgress(request, file.onDownload));
        DataManager::AddActiveRoutine(progress);
    }
    co_await request.Send();
    // Stopped before either final callback, so no progress report can follow the end.
    progress.Stop();
    if (!request.Succeeded()) {
        Log::Error("File Request: Error downloading file from url: {}", file.url);
        Log::Error("some error while getting file: {}", request.Error());
    }
    // A failed request is not stored. Success is reported once the file is on disk, so the
    // callback can open the path; a failed write ends in onError even though the download came
    // through.
    const bool stored =
        request.Succeeded() && co_await Store(Storing(file, path, request), IsImage(file.extension), file.url);
    stored ? file.onSucceed(path, request) : file.onError();
}

}  // namespace

// The slot is made before the base class is built, because the decode function given to
// HttpRequest needs it while m_picture does not exist yet.
FileRequest::FileRequest(std::string url, std::optional<PictureLimits> asPicture)
    : FileRequest(std::move(url), asPicture, std::make_shared<Decoded>()) {}

FileRequest::FileRequest(std::string url, std::optional<PictureLimits> asPicture, PictureSlot picture)
    : HttpRequest(std::move(url), asPicture ? HttpOptions{.maxBytes = asPicture->mostFileBytes,
                                                          .decode =
                                                              [picture, limits = *asPicture](const std::string& body) {
                                                                  picture->pixels = Texture::DecodeFile(body, limits);
                                                                  return picture->pixels.has_value();
                                                              }}
                                            : HttpOptions{}),
      m_picture(std::move(picture)) {}

AssetRef<Texture> FileRequest::Picture() const {
    // IsDone keeps this from taking the pixels before the request has ended. The exchange empties
    // them, so the texture is created once and later calls, also on copies that share the slot,
    // return the same one. A plain request has no pixels and gives an empty reference.
    if (m_picture->pixels && IsDone()) m_picture->picture = Texture::Create(*std::exchange(m_picture->pixels, {}));
    return m_picture->picture;
}

std::string BuildUrl(std::string_view path, std::string_view fileName) {
    return CreateOrGetLocalDataPath(fmt::format("{}/{}", Runtime::Options().dataFolder.string(), path))
        .append(fileName);
}

std::string CreateOrGetLocalDataPath(std::string folderName, bool) {
    // An empty name stays empty, as adding "/" would turn it into the root folder.
    if (folderName.empty()) return folderName;
    std::error_code ignored;  // whoever writes there reports it
    std::filesystem::create_directories(folderName, ignored);
    return folderName + "/";
}

std::string GetLocalFilePath(std::string_view url) { return fmt::format("file://{}", url); }

std::string GetLocalPersistentFilePath(std::string_view path) {
    return GetLocalFilePath(Constants::LocalUrls::PersistentDataPath()).append(path);
}

// Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned. A query
// is kept: "x/a.png?v=2" gives "a.png?v=2". An address that ends in "/" gives an empty name.
std::string FilenameFromURL(std::string_view url) { return std::string(url.substr(url.rfind('/') + 1)); }

FileRequest GetFromLocalUrl(std::string_view url) { return {GetLocalFilePath(url), std::nullopt}; }
FileRequest GetTextureFromLocalUrl(std::string_view url, const PictureLimits& limits) {
    return {GetLocalFilePath(url), limits};
}

FileRequest GetFromLocalUrlUsingWWW(std::string_view url) {
    FileRequest request = GetFromLocalUrl(url);
    // Sent but not awaited: the caller receives a request under way and has to await it before
    // reading the answer.
    request.Send();
    return request;
}

void DownloadTextAsync(std::string uri, TextCallback onTextDownloaded, Action onFailed,
                       Ref<Behaviour> behaviourToCoroutine, float deadlineSeconds) {
    RunOn(behaviourToCoroutine, GameManager::Instance(),
          DownloadTextCR(std::move(uri), std::move(onTextDownloaded), std::move(onFailed), deadlineSeconds));
}

Routine DownloadTextCR(std::string uri, TextCallback onTextDownloaded, Action onFailed, float deadlineSeconds) {
    HttpRequest request = HttpRequest::Get(uri, {.deadlineSeconds = deadlineSeconds, .maxBytes = kRecordFileBytes});
    co_await request;
    if (request.Succeeded()) co_return onTextDownloaded(request.TakeBody());
    Trace("Network", "Error while downloading from {} - Message  {}", uri, request.Error());
    onFailed();
}

void DownloadTextureAsync(std::string uri, TextureCallback onTextureDownloaded, Action onFailed,
                          Ref<Behaviour> behaviourToCoroutine) {
    RunOn(behaviourToCoroutine, ScenesManager::Instance(),
          DownloadTextureCR(std::move(uri), std::move(onTextureDownloaded), std::move(onFailed)));
}

Routine DownloadTextureCR(std::string uri, TextureCallback onTextureDownloaded, Action onFailed) {
    FileRequest request(std::move(uri), kDownloadedPicture);
    co_await request.Send();
    // The texture is created here, after the wait. An answer that could not be decoded has failed
    // the request and goes to onFailed.
    if (request.Succeeded()) co_return onTextureDownloaded(request.Picture());
    Log::Error("{}", request.Error());
    onFailed();
}

void RequestFileAndDownloadIfNotInLocal(CachedFile file) {
    RunOn({}, GameManager::Instance(), RequestFileAndDownloadIfNotInLocalCR(std::move(file)));
}

Routine RequestFileAndDownloadIfNotInLocalCR(CachedFile file) {
    if (file.wait) co_await Seconds(kWaitSeconds);
    // Done before the check and before the path is built, so "my pic" is looked up and stored
    // under the same name, "my_pic".
    std::ranges::replace(file.filename, ' ', '_');
    if (!IsPlainFileName(file.filename + "." + file.extension)) co_return file.onError();  // the name may be a server's

    const std::string path = PathOf(file);
    // The copy of the file is deliberate, since Download still needs it when the local one proves
    // unreadable.
    if (!file.forceDownload && FileExists(path) && co_await ServeLocalCopy(file, path)) co_return;
    if (!file.url.empty() && file.url != "false") co_return co_await Download(std::move(file), path);
    // Also reached by a forced download without a url, even if a local copy exists.
    Trace("Network", "no local or remote found for {}", path);
    file.onError();
}

Routine ShowProgress(HttpRequest www, ProgressCallback onDownload) {
    // The loop ends as soon as the request is done, so a final value of 1 is not guaranteed;
    // completion shows in the other callbacks. A download of 0.35 seconds gives about four
    // reports.
    while (!www.IsDone()) {
        onDownload(www.Progress());
        co_await Seconds(kProgressSeconds);
    }
}

Routine RequestLocalFile(std::string path, bool fromPersistenData, FileCallback onSucceed, Action onFailed) {
    Trace("NotImplemented", "RequestLocalFile should move to the newer request type");
    if (fromPersistenData) path.insert(0, Runtime::Options().dataFolder.string());
    Trace("Network", "local path: {}", path);
    if (!FileExists(path)) {
        if (onFailed) Trace("Network", "file doesnt exist");
        co_return onFailed();
    }
    Trace("Network", "file exists!");
    // This request is already sent, so the await below just waits for its end.
    const FileRequest request = GetFromLocalUrlUsingWWW(path);
    co_await request;
    onSucceed(path, request);
}

AssetRef<Texture> CreateTextureFromRequest(const FileRequest& request, AssetRef<Texture> fallbackTexture,
                                           std::string_view filepath, int width, int height) {
    if (request.DownloadedBytes() == 0) {
        Trace("Network", "texture recuperation failed: {}", filepath);
        return fallbackTexture;
    }
    // Empty for a plain request, and also when bytes came but did not decode. Both end in the
    // transparent texture below, the one case that uses width and height.
    if (request.Picture()) return request.Picture();
    Trace("Network", "first method didnt work");
    Trace("Network", "Done loading image from :{}", filepath);
    return Texture::Create(Pixels::Filled(width, height, Colors::kClear), {.mipmaps = false});
}

}  // namespace QY::Functions::WWWUtility
