#pragma once

#include "worlds/common/painting/colouring_world.h"
#include "worlds/scrivel_tanzor/catalogue/catalogue_world_manager.h"
#include "worlds/scrivel_tanzor/scrivel/scrivel_data_asset.h"

namespace VBSCRIVEL {

namespace Constants::SceneNames {
inline constexpr char TitleMenu[] = "Scrivel_Main_Menu";
inline constexpr char SelectionMenu[] = "Scrivel_Selection_Menu";
inline constexpr char Game[] = "Scrivel_Game";
}  // namespace Constants::SceneNames

/// The colouring world's manager: it loads the catalogue, and carries the chosen page from the menus to the canvas.
class GameManagerAppScrivel : public Catalogues::WorldManager<GameManagerAppScrivel, ScrivelDataAsset,
                                                              QY::Constants::Apps::CurrentAppName::Scrivel>,
                              public IColouringWorld {
public:
    /// Empty until it has been loaded.
    static Engine::Ref<ScrivelDataAsset> ScrivelData() { return ScrivelDataAsset::Instance(); }

    void InitializeGame() override;
    void UnloadGame() override;
    std::string GetMainMenuSceneName() const override { return Constants::SceneNames::TitleMenu; }
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return false; }

    void LoadScrivelData();
    /// The world opens even without its catalogue: the selection scene deals with that.
    void AssignScrivelAndInit(Engine::AssetRef<ScrivelDataAsset> asset, bool succeed);
    void OnGameInitializedAction() { OnAfterGameInitializedAction.InvokeAndClear(); }

    void CreateScrivelSavedSprite();
    std::optional<PageToColour> SelectedPage() override;

    // Both point into the catalogue.
    CategoryScrivelData* CurrentCategory = nullptr;  ///< null while the categories are showing
    ScrivelElementData* SelectedScrivel = nullptr;

private:
    void OnDestroy() override { LetGoOfPages(); }
    void LetGoOfPages();
};

}  // namespace VBSCRIVEL
