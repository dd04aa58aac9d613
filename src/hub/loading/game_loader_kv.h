#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/load_handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "framework/core/singleton.h"
#include "framework/modular/game_event.h"
#include "hub/loading/loading_dots.h"
#include "hub/local_game_data_kv.h"
#include "hub/top_bar/button_two_states.h"
#include "hub/top_bar/top_canvas_loader.h"

namespace KV {

/// Opens a world: fetches its catalogue and content behind the waiting screen, starts its game manager and switches to
/// its first scene. It is busy from a request until that switch, a failure or a cancel.
class GameLoaderKV : public Singleton<GameLoaderKV> {
public:
    enum class GameLoadingResult { none, succeed, failed, cancelled, not_online };

    static constexpr char kGameManagerSuffix[] = "_GameManager";

    static void Describe(Engine::Type<GameLoaderKV>& type);

    // The world last started in this run, on which the carousel reopens: -1 and empty before the first.
    static int& LastSelectedGameIndex();
    static std::string& LastSelectedGameBundleName();

    /// True when the world, or the video menu, is on its way.
    bool OnPlayGameButtonClicked(Engine::AssetRef<LocalGameDataKV> data);
    /// Back to the carousel. It is too late once the scene switch has begun.
    void CancelLoading();
    bool IsBusy() const { return m_fetch != nullptr; }

    /// Deletes the catalogue's downloaded bundles, and has the planets show it.
    static void DeleteCacheDataForCatalog(const std::string& name);
    static bool FoundCachedDataForApp(const std::string& name) { return !DirSearch(name).empty(); }

    Engine::Ref<Engine::CanvasGroup> gameSelectionCanvas;
    Engine::Ref<Engine::CanvasGroup> topCanvas;  ///< none: that of the bar which `topCanvasLoader` has made
    Engine::Ref<TopCanvasLoader> topCanvasLoader;
    Engine::Ref<Engine::CanvasGroup> canvasOnLoading;
    Engine::Ref<Engine::SceneObject> minigameParent;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Button> cancelButton;
    bool fadeOutWhenLoaded = true;
    Engine::AssetRef<QY::Modular::GameEvent> openPilvexMenuEvent;
    Engine::Ref<ButtonTwoStates> topTwoStatesTVButton;  ///< active while the video menu is open

private:
    enum class Stage { Catalogue, Bundles, Manager, SceneSwitch };

    /// One request. A cancelled one may still be waiting for the network when the next begins, so each has its own.
    struct Fetch {
        Engine::AssetRef<LocalGameDataKV> world;
        Stage stage = Stage::Catalogue;
        float progress = 0;        ///< of the whole bar
        float bundleProgress = 0;  ///< of the download alone
        Engine::LoadHandle download;
        bool cancelled = false;
    };
    using SharedFetch = std::shared_ptr<Fetch>;

    static std::vector<std::filesystem::path> DirSearch(std::string name);

    void Start() override;
    void OnEnable() override;
    void Update() override;

    bool OpenVideoMenu(const LocalGameDataKV& data);

    Engine::Task<GameLoadingResult> FetchGameAndLoad(SharedFetch fetch);
    // The steps of a fetch. Each has cleared up after itself unless it gives `succeed`.
    Engine::Task<GameLoadingResult> LoadCatalogue(SharedFetch fetch);
    Engine::Task<GameLoadingResult> RequireCacheOrNetwork(SharedFetch fetch);
    Engine::Task<GameLoadingResult> DownloadBundles(SharedFetch fetch);
    /// Whether what the world's scene needs is on the device now. False also when the fetch was cancelled meanwhile.
    Engine::Task<bool> DownloadDependencies(SharedFetch fetch);
    /// A world new from the server is opened, or kept, only once every entry of it has read whole.
    Engine::Task<GameLoadingResult> ReadNewWorld(SharedFetch fetch);
    void ReportFailedDownload(const LocalGameDataKV& world);

    void LoadWorldManager(const SharedFetch& fetch);
    void OnLocalGameLoaded(const SharedFetch& fetch, const Engine::AssetRef<Engine::Template>& managerTemplate);
    void OnLocalGameCouldNotBeLoaded(const std::string& address);
    Engine::Routine OnLocalGameManagerInitialized(SharedFetch fetch);

    void OpenWaitingMinigameCanvas();
    void CloseWaitingCanvas();
    Engine::Tween FadeLoadingCanvas(float alpha);
    void SetMenusTouchable(bool touchable);

    SharedFetch m_fetch;
    LoadingDots m_dots;
    Engine::Tween m_canvasFade;
};

}  // namespace KV
