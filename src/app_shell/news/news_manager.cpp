/*
 * Reads the news list from the server, or from the stored copy when that fails, then filters it
 * and tells the rest of the app. A read clears the flags, fetches the list, marks itself as ended,
 * and only then refreshes the page, works out whether anything is unread, and stores pictures and
 * list. The texts are read by a routine of their own, so they may arrive after the list, and code
 * that needs a text has to ask whether it is there. The page works from the public list and flags.
 */
#include "app_shell/news/news_manager.h"

#include "app_shell/news/data_file.h"
#include "app_shell/news/news_ui_controller.h"
#include "app_shell/news/server_path.h"
#include "engine/storage/json.h"
#include "engine/text/localization.h"
#include "framework/core/constants.h"

using namespace Engine;
using namespace QY::Functions::WWWUtility;
using QY::Constants::RemoteUrls::kBundlesCdnPath;

namespace QY {
namespace {

constexpr char kJsonFileName[] = "news_v2.json", kEditorJsonPath[] = "Editor/";
constexpr char kLocalizationLocalFilename[] = "news_localization.data";

std::string kNewsJsonContainerLink() { return kBundlesCdnPath() + kJsonFileName; }
std::string kNewsLocalizationRemoteLink() { return kBundlesCdnPath() + "news_localization.tsv"; }
std::string LocalJson() { return std::string(NewsManager::kLocalJsonPath) + kJsonFileName; }
std::string LocalTexts() { return std::string(NewsManager::kLocalJsonPath) + kLocalizationLocalFilename; }

struct NewsEvents {
    Event<> onNewNewsChecked, onNewsInitialized;
};

// The item's thumbnail text must be known by now, as it gives the picture's name on the server.
// The stored name comes from the id alone, so id 12 is kept as th_12, and a new picture needs a
// new id to be fetched.
CachedFile ThumbnailFile(const NewsElement& item) {
    const std::string name = Localization::Get(item.info.thumbnailKey) + ".png";
    return {.url = ServerPictureUrl(Constants::RemoteUrls::kNewsThumbnailsCdnPath(), name),
            .filename = fmt::format("th_{}", item.uniqueId),
            .folderName = NewsManager::kLocalJsonPath,
            .extension = "png"};
}

}  // namespace

void NewsManager::NewsContainer::Describe(Type<NewsContainer>& type) {
    type.Field("NewsList", &NewsContainer::NewsList);
}

void NewsManager::Describe(Type<NewsManager>& type) { type.Field("newsUI", &NewsManager::newsUI); }
ENGINE_REGISTER(NewsManager);

Event<>& NewsManager::OnNewNewsChecked() { return State<NewsEvents>().onNewNewsChecked; }
Event<>& NewsManager::OnNewsInitialized() { return State<NewsEvents>().onNewsInitialized; }

void NewsManager::Start() {
    // The page may be inactive at this point, so the search includes inactive objects.
    if (!newsUI) newsUI = FindComponent<NewsUIController>(Inactive::Include);
    DownloadRemoteJson();
}

void NewsManager::DownloadRemoteJson() {
    // Cleared before the routine starts, so a page opened meanwhile waits instead of taking the
    // last read's result for this one.
    Checked = FailedRemote = false;
    if (newsUI) newsUI->TweenWaitingOzzimar();
    // Ends a read that is still running, so that two of them do not both go on to OnJsonRead.
    m_read.Stop();
    m_read = StartRoutine(ReadNews());
}

Routine NewsManager::ReadNews() {
    const HttpRequest request = HttpRequest::Get(kNewsJsonContainerLink());
    co_await request;

    // An answer that does not parse, such as a hotel's login page, must not take the place of the good copy.
    std::optional<NewsContainer> news = request.Succeeded() ? FromJson<NewsContainer>(request.Body()) : std::nullopt;
    FailedRemote = !news;
    // When the copy gives no list either, NewsList keeps what it held before this read.
    if (FailedRemote) news = FromJson<NewsContainer>(DataFile::Read(LocalJson()).value_or(""));
    if (news) {
        NewsList = std::move(news->NewsList);
        StartRoutine(ReadTexts(!FailedRemote));
    }
    // Must be set before OnJsonRead, which may build the page: with the flag still false the page
    // would go back to waiting. It says that the read ended, not that it succeeded.
    Checked = true;
    OnJsonRead();
}

Routine NewsManager::ReadTexts(bool remote) {
    if (remote) {
        const HttpRequest request = HttpRequest::Get(kNewsLocalizationRemoteLink());
        co_await request;
        if (!request.Succeeded()) co_return;
        Localization::Import(request.Body());
        // Reached only after a successful request, so a failed one leaves the stored table as it
        // was.
        DataFile::Write(LocalTexts(), request.Body());
    } else if (const std::optional<std::string> table = DataFile::Read(LocalTexts())) {
        Localization::Import(*table);
    }
    // Comes after the import, because the picture's name is looked up in the texts.
    DownloadFeaturedThumbnail();
}

void NewsManager::DownloadFeaturedThumbnail() {
    const auto featured = std::ranges::find_if(NewsList, [](const NewsElement& item) {
        return item.info.panelType == NewsElement::NewsPanelType::longPanel && !item.info.videoTrailerKey.empty();
    });
    if (featured == NewsList.end() || !Localization::Has(featured->info.thumbnailKey)) return;
    // Picture and handler may come in either order. With a handler set, the picture goes straight
    // to it; otherwise it is kept until OnFirstNewsThumbnailDownloaded asks.
    const auto deliver = [this](const std::string&, const FileRequest& request) {
        if (m_onFirstThumbnail) return m_onFirstThumbnail(request.Picture());
        m_firstThumbnail = request.Picture();
    };
    DownloadThumbnail(*featured, {this, deliver}, {});
}

void NewsManager::OnFirstNewsThumbnailDownloaded(TextureCallback handler) {
    if (m_firstThumbnail) return handler(m_firstThumbnail);
    // There is room for one handler, so a later one replaces it.
    m_onFirstThumbnail = std::move(handler);
}

void NewsManager::OnJsonRead() {
    // Filtering comes first, since the page, the unread check and the icon all work from this
    // list.
    std::erase_if(NewsList, [](const NewsElement& item) { return !item.IsInRange(); });
    if (newsUI) {
        newsUI->StopTweenWaitingOzzimar();
        // An inactive page is left alone, as it builds itself when it is enabled.
        if (newsUI->ActiveInHierarchy()) newsUI->InitNewsUIPanel();
    }
    // The ids must be loaded before the check, or items read in an earlier session would count as
    // new.
    m_readIds.Load();
    CheckIfHasNewNews();
    if (!NewsList.empty()) IconNameWithoutExtension = NewsList.front().info.iconNameWithoutExtension;
    OnNewsInitialized().Invoke();
    newsInitialized = true;
    StartRoutine(SerializeToJsonAndSaveToDataFolderCR());
}

Routine NewsManager::SerializeToJsonAndSaveToDataFolderCR() {
    // Counts by index because another read may replace NewsList while a download is awaited, which
    // would leave an iterator dangling. The size is looked up again on each turn.
    for (size_t i = 0; i < NewsList.size(); ++i) {
        if (!Localization::Has(NewsList[i].info.thumbnailKey)) continue;
        co_await RequestFileAndDownloadIfNotInLocalCR(ThumbnailFile(NewsList[i]));
    }
    SerializeToJsonAndSaveToLocal(NewsContainer{NewsList}, false);
}

std::string NewsManager::SerializeToJsonAndSaveToLocal(const NewsContainer& news, bool isEditorJson) {
    const std::string json = ToJson(news);
    // An empty result leaves the file on disk untouched.
    if (json.empty()) return {};
    // With isEditorJson set, the name is "Editor/news_v2.json". It is relative for the write, and
    // the data path is put in front only for the caller.
    const std::string name = (isEditorJson ? kEditorJsonPath : kLocalJsonPath) + std::string(kJsonFileName);
    DataFile::Write(name, json);
    return Constants::LocalUrls::PersistentDataPath() + name;
}

void NewsManager::DownloadThumbnail(const NewsElement& data, FileCallback onComplete, Callback<> onFailed) {
    CachedFile file = ThumbnailFile(data);
    file.onSucceed = std::move(onComplete);
    file.onError = std::move(onFailed);
    RequestFileAndDownloadIfNotInLocal(std::move(file));
}

bool NewsManager::CheckIfHasNewNews() {
    // One unread id is enough, and an empty list has no new news. The event is raised on every
    // check, even when the answer has not changed.
    HasNewNews =
        std::ranges::any_of(NewsList, [this](const NewsElement& item) { return !m_readIds.Contains(item.uniqueId); });
    NewNewsChecked = true;
    OnNewNewsChecked().Invoke();
    return HasNewNews;
}

void NewsManager::SetNewsAsRead() {
    if (!NewNewsChecked || !HasNewNews) return;
    for (const NewsElement& item : NewsList) m_readIds.Add(item.uniqueId);
    m_readIds.Save();
    // Checking again turns HasNewNews off and tells the listeners, so they need no event of their
    // own for reading.
    CheckIfHasNewNews();
}

}  // namespace QY
