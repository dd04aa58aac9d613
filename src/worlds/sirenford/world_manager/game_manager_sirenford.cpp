#include "worlds/sirenford/world_manager/game_manager_sirenford.h"

#include "framework/analytics/world_analytics.h"
#include "framework/core/game_manager.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "worlds/sirenford/world_manager/constants.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr auto kApp = QY::Constants::Apps::CurrentAppName::Sirenford;

// Blocks and events wake while their box, grown by this much, is on screen.
constexpr float kDistanceToUpdate = 40;  // world units, for updaters without a box
constexpr float kBoundsExtraSize = 2;    // world units

}  // namespace

void GameManagerSirenford::Describe(Type<GameManagerSirenford>& type) {
    type.Field("SelectionData", &GameManagerSirenford::SelectionData).Required();
    type.Field("PlayerPosition", &GameManagerSirenford::PlayerPosition);
}
ENGINE_REGISTER(GameManagerSirenford);

void GameManagerSirenford::InitializeGame() {
    QY::WorldAnalytics::Opened(kApp);
    Constants::Layers::SetCollisionMatrixFromConstants();
    TakeDistanceManager();
}

void GameManagerSirenford::UnloadGame() {
    QY::WorldAnalytics::Left(kApp);
    GiveBackDistanceManager();
}

std::string GameManagerSirenford::GetMainMenuSceneName() const { return Constants::SceneNames::kMainMenu; }

void GameManagerSirenford::OnDestroy() { GiveBackDistanceManager(); }

/// The world's blocks and events wake by what is on screen. The manager goes under this object while the world is
/// open.
void GameManagerSirenford::TakeDistanceManager() {
    using QY::UpdateOnPlayerDistanceManager;
    UpdateOnPlayerDistanceManager::Init(GetTransform());
    const Ref<UpdateOnPlayerDistanceManager> manager = UpdateOnPlayerDistanceManager::Instance();
    if (!manager) return;
    if (!m_foundDistanceSettings) {
        m_foundDistanceSettings =
            DistanceSettings{manager->m_distanceToUpdate, manager->boundsExtraSize,
                             manager->useOcclusion,       manager->updateOnlyActiveInHierarchySceneObjects,
                             manager->showGizmos,         manager->editorKeepObjectsActiveTrue};
    }
    manager->SetWorldSettings(kDistanceToUpdate, kBoundsExtraSize);
    manager->showGizmos = true;
    manager->editorKeepObjectsActiveTrue = false;
}

/// Else the manager would end with this one, and the scenes after the world would queue their updaters for ever.
void GameManagerSirenford::GiveBackDistanceManager() {
    using QY::UpdateOnPlayerDistanceManager;
    const Ref<UpdateOnPlayerDistanceManager> manager = UpdateOnPlayerDistanceManager::Instance();
    if (!manager || !m_foundDistanceSettings) return;
    if (manager->GetTransform().IsChildOf(GetTransform())) {
        const Ref<QY::GameManager> root = QY::GameManager::Instance();
        manager->GetTransform().SetParent(root ? Ref<Transform>(root->GetTransform()) : Ref<Transform>(), Keep::Local);
    }
    manager->m_distanceToUpdate = m_foundDistanceSettings->distanceToUpdate;
    manager->boundsExtraSize = m_foundDistanceSettings->boundsExtraSize;
    manager->useOcclusion = m_foundDistanceSettings->useOcclusion;
    manager->updateOnlyActiveInHierarchySceneObjects = m_foundDistanceSettings->updateOnlyActiveInHierarchySceneObjects;
    manager->showGizmos = m_foundDistanceSettings->showGizmos;
    manager->editorKeepObjectsActiveTrue = m_foundDistanceSettings->editorKeepObjectsActiveTrue;
    m_foundDistanceSettings.reset();
}

}  // namespace Sirenford
