#include "worlds/sirenford/world_manager/game_manager_sirenford.h"

#include "framework/analytics/world_analytics.h"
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
    m_distanceManager.Take(GetTransform(), kDistanceToUpdate, kBoundsExtraSize);
}

void GameManagerSirenford::UnloadGame() {
    QY::WorldAnalytics::Left(kApp);
    m_distanceManager.GiveBack();
}

std::string GameManagerSirenford::GetMainMenuSceneName() const { return Constants::SceneNames::kMainMenu; }

}  // namespace Sirenford
