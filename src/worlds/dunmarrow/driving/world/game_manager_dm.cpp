/*
 * Sets the world up and takes it down, and passes pauses and quitting on to the world analytics.
 * InitializeGame runs once per opening, from EnsureWorld when a scene is played directly.
 */
#include "worlds/dunmarrow/driving/world/game_manager_dm.h"

#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/popups/popup_panel.h"
#include "app_shell/ui/ui_manager.h"
#include "framework/analytics/world_analytics.h"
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

// The managers are made under this object's transform. All of them must exist when this returns:
// EnsureWorld writes the chosen vehicle and map into DataDunmarrow straight afterwards. The
// shell's panels are registered after the blocking manager that receives them has been made.
void GameManagerDM::InitializeGame() {
    QY::WorldAnalytics::Opened(kApp);
    Constants::Layers::SetCollisionMatrixFromConstants();
    Managers::GaManagerDunmarrow::Init(GetTransform());
    Managers::TouchManagerDM::Init(GetTransform());
    Managers::BlockingCanvasDunmarrowManager::Init(GetTransform());
    Managers::DataDunmarrow::Init(GetTransform());
    RegisterShellPanels();
}

void GameManagerDM::UnloadGame() {
    // Undoes RegisterShellPanels, as those panels belong to the shell and not to this world.
    Managers::BlockingCanvasDunmarrowManager::RemoveAllPanels();
    QY::WorldAnalytics::Left(kApp);
}

std::string GameManagerDM::GetMainMenuSceneName() const { return Constants::Scenes::Garage; }

void GameManagerDM::OnPause(bool paused) { QY::WorldAnalytics::Paused(kApp, paused); }

void GameManagerDM::OnQuit() { QY::WorldAnalytics::Killed(kApp); }

}  // namespace DM
