#include "worlds/dunmarrow/driving/world/game_manager_dm.h"

#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/popups/popup_panel.h"
#include "app_shell/ui/ui_manager.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/core/game_manager.h"
#include "worlds/dunmarrow/driving/input/blocking_canvas_dunmarrow_manager.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

namespace DM {
namespace {

constexpr auto kApp = QY::Constants::Apps::CurrentAppName::Dunmarrow;

/// Touches on the parents' area and on popups must not reach the scene below.
void RegisterShellPanels() {
    using Blocking = Managers::BlockingCanvasDunmarrowManager;
    if (const auto parents = QY::UIManager::ForParentsTools()) Blocking::AddPanel(parents->canvasGroup);
    if (QY::UIManager::PopupTools()) Blocking::AddPanel(QY::UIManager::Instance()->PopupPanel->parentCanvasGroup);
}

}  // namespace

ENGINE_REGISTER(GameManagerDM);

void GameManagerDM::InitializeGame() {
    QY::GameManager::SetLocalApp(kApp);
    QY::EngineAnalyticsManager::SendEvent_AppStart(kApp);
    Constants::Layers::SetCollisionMatrixFromConstants();
    Managers::GaManagerDunmarrow::Init(GetTransform());
    Managers::TouchManagerDM::Init(GetTransform());
    Managers::BlockingCanvasDunmarrowManager::Init(GetTransform());
    Managers::DataDunmarrow::Init(GetTransform());
    RegisterShellPanels();
}

void GameManagerDM::UnloadGame() {
    Managers::BlockingCanvasDunmarrowManager::RemoveAllPanels();
    QY::EngineAnalyticsManager::SendEvent_AppQuit(kApp, QY::AppState::none);
}

std::string GameManagerDM::GetMainMenuSceneName() const { return Constants::Scenes::Garage; }

void GameManagerDM::OnPause(bool paused) {
    if (paused) QY::EngineAnalyticsManager::SendEvent_AppQuit(kApp, QY::AppState::pause);
}

void GameManagerDM::OnQuit() { QY::EngineAnalyticsManager::SendEvent_AppQuit(kApp, QY::AppState::kill); }

}  // namespace DM
