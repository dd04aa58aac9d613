/*
 * On waking, hands kAppCode to the game manager as the local app; it describes no fields.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/starvane_local_app.h"

#include "framework/core/game_manager.h"

using namespace Engine;

void StarvaneLocalApp::Describe(Type<StarvaneLocalApp>&) {}
ENGINE_REGISTER(StarvaneLocalApp);

void StarvaneLocalApp::Wake() { QY::GameManager::SetLocalApp(std::string(kAppCode)); }
