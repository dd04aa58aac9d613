#pragma once

#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"
#include "framework/input/distance_manager_loan.h"
#include "worlds/sirenford/world_manager/selection_data.h"

namespace Sirenford {

/// Opens and closes the world for the hub, and holds the child's choices for as long as the world is open.
class GameManagerSirenford : public Singleton<GameManagerSirenford>, public QY::Interfaces::IGameManagerApp {
public:
    static void Describe(Engine::Type<GameManagerSirenford>& type);

    void InitializeGame() override;
    void UnloadGame() override;
    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressable() const override { return true; }
    bool FadeOutAfterLoadingFirstScene() const override { return false; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

    void AddOnGameInitializedActionListener(Engine::Callback<> action) { OnAfterGameInitializedAction.Add(action); }

    Engine::AssetRef<Sirenford::SelectionData> SelectionData;
    Engine::AssetRef<QY::Modular::Vector3Variable> PlayerPosition;

private:
    QY::DistanceManagerLoan m_distanceManager;
};

}  // namespace Sirenford
