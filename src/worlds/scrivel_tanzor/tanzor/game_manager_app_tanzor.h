#pragma once

#include "engine/render/material.h"
#include "worlds/scrivel_tanzor/catalogue/catalogue_world_manager.h"
#include "worlds/scrivel_tanzor/tanzor/tanzor_data_asset.h"

namespace VBTANZOR {

enum class GameMode { Jigsaw, Swap, Shapes, Shattered };
enum class GameDifficulty { Easy, Medium, Hard };

namespace SceneNames {
inline constexpr char TitleMenu[] = "Tanzor_Selection_Menu";
inline constexpr char SelectionMenu[] = "Tanzor_Selection_Menu";
inline constexpr char Game[] = "Tanzor_Game";
}  // namespace SceneNames

namespace Managers {

/// The jigsaw world's manager: it loads the catalogue, and carries the child's choices from the menus to the game.
class GameManagerAppTanzor : public Catalogues::WorldManager<GameManagerAppTanzor, TanzorDataAsset,
                                                             QY::Constants::Apps::CurrentAppName::Tanzor> {
public:
    static void Describe(Engine::Type<GameManagerAppTanzor>& type);

    /// Empty until it has been loaded.
    static Engine::Ref<TanzorDataAsset> TanzorData() { return TanzorDataAsset::Instance(); }

    void InitializeGame() override;
    std::string GetMainMenuSceneName() const override { return SceneNames::TitleMenu; }
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return false; }

    void LoadTanzorData();
    /// The world opens even without its catalogue: the selection scene deals with that.
    void AssignTanzorDataThenInitialize(Engine::AssetRef<TanzorDataAsset> tanzorData, bool succeed);

    Engine::AssetRef<Engine::Material> TanzorMaterial;  ///< gets the chosen picture, and every piece copies it
    Engine::AssetRef<Engine::Texture> SelectedTanzorTexture;
    GameMode CurrentGameMode = GameMode::Jigsaw;
    GameDifficulty CurrentDifficulty = GameDifficulty::Medium;
    std::string CurrentCategoryID;  ///< empty while the categories are showing
};

}  // namespace Managers

}  // namespace VBTANZOR
