#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_request.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"

/// Downloads, files kept in the data folder, and the online check. A routine runs on a host, and stops, with its
/// request, when that is deactivated. Any callback may be empty.
namespace QY::Functions::WWWUtility {

using Action = Engine::Callback<>;
using TextCallback = Engine::Callback<std::string>;
using TextureCallback = Engine::Callback<Engine::AssetRef<Engine::Texture>>;
using ProgressCallback = Engine::Callback<float>;

/// A request whose answer may also be decoded as a picture. Await it like any other.
class FileRequest : public Engine::HttpRequest {
public:
    /// It is not sent yet. As a picture, within the limits of its use, an answer that is no PNG or JPEG, or is larger
    /// than those allow, fails the request.
    FileRequest(std::string url, std::optional<Engine::PictureLimits> asPicture);

    /// Made on the main thread as it is first asked for, from what a worker decoded.
    Engine::AssetRef<Engine::Texture> Picture() const;

private:
    struct Decoded {
        std::optional<Engine::Texture::Decoded> pixels;
        Engine::AssetRef<Engine::Texture> picture;
    };
    using PictureSlot = std::shared_ptr<Decoded>;

    FileRequest(std::string url, std::optional<Engine::PictureLimits> asPicture, PictureSlot picture);

    PictureSlot m_picture;
};

/// (the local file's path, the finished request)
using FileCallback = Engine::Callback<const std::string&, const FileRequest&>;

/// `path` and `fileName` below the writable folder; the folder is made.
std::string BuildUrl(std::string_view path, std::string_view fileName);
/// The folder's name with a "/" at its end, whatever `useSlash` says; the folder is made.
std::string CreateOrGetLocalDataPath(std::string folderName, bool useSlash = true);
std::string GetLocalFilePath(std::string_view url);
std::string GetLocalPersistentFilePath(std::string_view path);
std::string FilenameFromURL(std::string_view url);

// Requests for a local file. The first two are not sent yet.
FileRequest GetFromLocalUrl(std::string_view url);
FileRequest GetTextureFromLocalUrl(std::string_view url, const Engine::PictureLimits& limits);
FileRequest GetFromLocalUrlUsingWWW(std::string_view url);

/// On the game manager, unless a host is given. A text that has not come by the deadline counts as failed.
void DownloadTextAsync(std::string uri, TextCallback onTextDownloaded, Action onFailed = {},
                       Engine::Ref<Engine::Behaviour> behaviourToCoroutine = {},
                       float deadlineSeconds = Engine::HttpOptions::kSmallFileSeconds);
Engine::Routine DownloadTextCR(std::string uri, TextCallback onTextDownloaded, Action onFailed = {},
                               float deadlineSeconds = Engine::HttpOptions::kSmallFileSeconds);
/// On the scenes manager, unless a host is given.
void DownloadTextureAsync(std::string uri, TextureCallback onTextureDownloaded, Action onFailed = {},
                          Engine::Ref<Engine::Behaviour> behaviourToCoroutine = {});
Engine::Routine DownloadTextureCR(std::string uri, TextureCallback onTextureDownloaded, Action onFailed = {});

/// A file that is fetched once and then read from the data folder.
struct CachedFile {
    std::string url;       ///< empty or "false" when there is only the local copy
    std::string filename;  ///< a plain name; blanks become "_"
    std::string folderName;
    std::string extension;
    /// What a picture file can be, for a picture's extension.
    Engine::PictureLimits picture = Engine::kDownloadedPicture;
    bool wait = false;  ///< a moment, before anything is done
    FileCallback onSucceed;
    ProgressCallback onDownload;
    Action onError;
    bool forceDownload = false;
};

void RequestFileAndDownloadIfNotInLocal(CachedFile file);
Engine::Routine RequestFileAndDownloadIfNotInLocalCR(CachedFile file);
Engine::Routine ShowProgress(Engine::HttpRequest www, ProgressCallback onDownload);
/// With `fromPersistenData`, `path` is appended to the writable folder as it stands.
Engine::Routine RequestLocalFile(std::string path, bool fromPersistenData, FileCallback onSucceed,
                                 Action onFailed = {});
/// The request's picture; `fallbackTexture` when nothing came; a blank one when it was no picture request.
Engine::AssetRef<Engine::Texture> CreateTextureFromRequest(const FileRequest& request,
                                                           Engine::AssetRef<Engine::Texture> fallbackTexture,
                                                           std::string_view filepath, int width, int height);

/// Online means that the content server answers at all, even with an error status.
void GetOnlineConnection(bool openNoInternetPanel, Action callbackIfOnline, Action callbackIfNoInternet = {},
                         Action onPanelClose = {});
Engine::Routine GetIfIsOnline(bool openNoInternetPanel, Action callbackIfOnline, Action callbackIfNoInternet = {},
                              Action onPanelClose = {});
/// Stricter: an error status counts as offline.
Engine::Task<bool> GetIsOnlineAsync(bool openNoInternetPanel);
/// Ends when the device is online; at once, and without calling back, while another such wait runs.
Engine::Routine CheckInternetConnectivity(Action onSuccess);

}  // namespace QY::Functions::WWWUtility
