#include "worlds/dunmarrow/driving/world/ensure_world.h"

#include "engine/core/runtime.h"
#include "engine/render/graphics.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/game_manager_dm.h"

using namespace Engine;

namespace DM {
namespace {

constexpr int kBeforeAllOthers = -1000;
/// A world's scene may take 60; the garage takes up to 45 with its pictures drawn together.
constexpr int kDrawCalls = 50;
/// Scenes of the world open: the next one opens before the last has gone.
int g_open = 0;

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

void EnsureWorld::OnEnable() {
    if (g_open++ == 0) Graphics::AllowDrawCalls(kDrawCalls);
}

void EnsureWorld::OnDisable() {
    if (--g_open == 0) Graphics::AllowDrawCalls(Graphics::kMostDrawCalls);
}

}  // namespace DM
