#pragma once

#include "app_shell/ui/world_directory.h"
#include "framework/core/singleton.h"
#include "hub/carousel/game_selection_bottom_menu.h"

namespace KV::Managers {

/// The carousel of worlds. On each visit to the hub it unloads the world that was left, loads the planets, scrolls to
/// the one played last and ends the loading screen.
class GameSelectionUICanvasKV : public Singleton<GameSelectionUICanvasKV>, public QY::Interfaces::IWorldDirectory {
public:
    using Cells = std::vector<Engine::Ref<GameSelectionScrollViewCell>>;

    static void Describe(Engine::Type<GameSelectionUICanvasKV>& type);

    // Empty until the carousel is built.
    Engine::Ref<GameSelectionScrollView> ScrollView() const { return m_scrollView; }
    Engine::Ref<GameSelectionBottomMenu> BottomMenu() const { return m_bottomMenu; }
    /// In carousel order.
    const std::vector<WorldRecord>& GetLocalGamesData() const { return gameListData; }
    int GetPlanetsDataCount() const { return int(gameListData.size()); }
    /// Nothing when out of range.
    WorldRecord GetPlanetDataAtIndex(int index) const;
    /// The hidden cells that carry the records. Those on the screen are the scroll view's own.
    const Cells& GetTemplateCells() const { return templateCells; }

    std::vector<World> Worlds() const override;
    bool PlayWorld(int index) override;
    void GoToPlanetCell(const std::string& appBundleName) override;

    /// Plays the selected planet.
    void OnPlayButtonClicked();
    void ReloadAllUiColorsAndSprites();

    // The planets make way for the video menu, and come back.
    void TweenPlanetsOutsideScreenAndDesactivate();
    void TweenPlanetsToPosition();
    void SetCellsActive(bool active);
    /// After a moment, selects the world played last.
    void GoToElementAfterTime2Async();

    bool planetsAreAddressable = true;
    std::string resourcesPath = "Prefabs/Planets/";          ///< before each address, when they are not addressable
    Engine::AssetRef<QY::Modular::BoolVariable> menuActive;  ///< whether it answers keys
    Engine::Ref<Engine::Transform> templatesInterfaceParent;
    Engine::AssetRef<Engine::Template> scrollViewTemplate;
    Engine::Ref<Engine::Button> playButton, leftArrow, rightArrow;  ///< each may be left out
    bool useBottomMenu = true;
    Engine::AssetRef<Engine::Template> bottomMenuTemplate;
    bool isFillMaterial = true;
    Engine::Color planetsFillColor{0, 1, 1, 1};
    Engine::AssetRef<Engine::Material> planetImageMaterial, planetSkeletonMaterial;

private:
    using Templates = std::vector<Engine::AssetRef<Engine::Template>>;

    void OnCreated() override;
    void Update() override;
    void InitializeWithHubManager();
    void InitializeGameSelector();

    Engine::Routine LoadPlanetsAndBuild();
    Engine::Task<Templates> LoadPlanets(std::vector<std::string> addresses);
    Engine::Task<Templates> LoadPlanetsByAddress(std::vector<std::string> addresses);
    Templates LoadPlanetsFromResources(const std::vector<std::string>& addresses) const;

    void CreateMenus();
    /// Takes the worlds' records, and gives the planets that they come from.
    Templates AddWorlds(const Templates& planets);
    void AddTemplateCell(const Engine::AssetRef<Engine::Template>& planet);
    void ShowWorlds();
    int StartIndex() const;
    /// The wait before it is counted from `began`, when the building began.
    Engine::Routine ScrollToStart(double began);

    Engine::Ref<GameSelectionScrollView> m_scrollView;
    Engine::Ref<GameSelectionBottomMenu> m_bottomMenu;
    std::vector<WorldRecord> gameListData;
    Cells templateCells;
    Cells scrollerCells;
    Engine::Sequence m_planetsMove;
};

}  // namespace KV::Managers
