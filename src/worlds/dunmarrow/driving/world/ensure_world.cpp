#include "worlds/dunmarrow/driving/world/ensure_world.h"

#include "engine/core/runtime.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/game_manager_dm.h"

using namespace Engine;

namespace DM {
namespace {

constexpr int kBeforeAllOthers = -1000;

void ReadChoice(const char* setting, int& choice) { choice = static_cast<int>(Settings::GetNumber(setting, choice)); }

}  // namespace

void EnsureWorld::Describe(Type<EnsureWorld>& type) { type.Order(kBeforeAllOthers); }
ENGINE_REGISTER(EnsureWorld);

void EnsureWorld::Wake() {
    if (GameManagerDM::Instance()) return;
    GameManagerDM::Init();
    GameManagerDM::Instance()->Owner().KeepAcrossScenes();
    GameManagerDM::Instance()->InitializeGame();
    ReadChoice("dunmarrow_car", Managers::DataDunmarrow::Instance()->carID);
    ReadChoice("dunmarrow_map", Managers::DataDunmarrow::Instance()->mapID);
}

}  // namespace DM
