#pragma once

#include <string>
#include <vector>

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"

namespace VBAMBREL {

/// One row of the table of symbols.
struct AmbrelSymbolInfo {
    static void Describe(Engine::Type<AmbrelSymbolInfo>& type);

    std::string code;  ///< "A" or "7": also its letter template's name
    int index = 0;
};

/// The letters world's manager: it reports the world's start and end, and holds the table of symbols with the one
/// that the child has chosen.
class GameManagerAppAmbrel : public Singleton<GameManagerAppAmbrel>, public QY::Interfaces::IGameManagerApp {
public:
    static void Describe(Engine::Type<GameManagerAppAmbrel>& type);

    void InitializeGame() override;
    void UnloadGame() override;
    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressable() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }
    void AddOnGameInitializedActionListener(Engine::Callback<> action) {
        OnAfterGameInitializedAction.Add(std::move(action));
    }

    /// Selects the last row with this code. Before the manager exists it selects it once it wakes, and says false.
    static bool AssignSymbolByCode(const std::string& code);
    void AssignSymbolByIndex(int index);
    const AmbrelSymbolInfo& GetCurrentAmbrelSymbol() const { return Symbols.at(SelectedSymbolIndex); }

    std::string SelectedSymbolCode = "A";
    int SelectedSymbolIndex = 0;
    std::vector<AmbrelSymbolInfo> Symbols;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
    bool Assign(const std::string& code);
};

}  // namespace VBAMBREL
