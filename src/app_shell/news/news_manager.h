#pragma once

#include <vector>

#include "app_shell/news/news_element.h"
#include "app_shell/news/seen_ids.h"
#include "framework/content/www_utility.h"
#include "framework/core/singleton.h"

class NewsUIController;

namespace QY {

/// Fetches the news with its texts and pictures, keeps a copy for days without a network, and knows what has been read.
class NewsManager : public Singleton<NewsManager> {
public:
    struct NewsContainer {
        static void Describe(Engine::Type<NewsContainer>& type);

        std::vector<NewsElement> NewsList;
    };

    static constexpr char kLocalJsonPath[] = "News/";
    static constexpr char kNewsDefaultIconFromResources[] = "Textures/UI/news/news_default_icon";

    static void Describe(Engine::Type<NewsManager>& type);

    static Engine::Event<>& OnNewNewsChecked();
    /// Raised at the end of every read.
    static Engine::Event<>& OnNewsInitialized();

    /// Starts a read: from the server, else from the copy.
    void DownloadRemoteJson();
    bool CheckIfHasNewNews();
    void SetNewsAsRead();

    /// Writes the list below the data folder, or for the editor's tools, creating the folder. Gives the file's path, or
    /// nothing when there was nothing to write.
    static std::string SerializeToJsonAndSaveToLocal(const NewsContainer& news, bool isEditorJson);
    /// A picture that has been stored once is not fetched again.
    static void DownloadThumbnail(const NewsElement& data, Functions::WWWUtility::FileCallback onComplete,
                                  Engine::Callback<> onFailed);
    /// For the first featured item's picture. It is called at once if that has come already.
    void OnFirstNewsThumbnailDownloaded(Functions::WWWUtility::TextureCallback handler);

    Engine::Ref<NewsUIController> newsUI;  ///< found at the start when it is not set

    std::vector<NewsElement> NewsList;
    std::string IconNameWithoutExtension = "news_kestrova_app_icon";
    bool Checked = false;  ///< the last read has ended
    bool FailedRemote = false;
    bool NewNewsChecked = false;
    bool HasNewNews = false;
    bool newsInitialized = false;

private:
    void Start() override;
    Engine::Routine ReadNews();
    Engine::Routine ReadTexts(bool remote);
    void DownloadFeaturedThumbnail();
    void OnJsonRead();
    Engine::Routine SerializeToJsonAndSaveToDataFolderCR();

    Engine::RoutineHandle m_read;
    SeenIds m_readIds{"News/news.data"};
    Engine::AssetRef<Engine::Texture> m_firstThumbnail;
    Functions::WWWUtility::TextureCallback m_onFirstThumbnail;
};

}  // namespace QY
