/*
 * Polls once a frame for the world data, and sends the player back to the garage when it stays
 * away; a caller that gets false should simply end.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/world_data_wait.h"

#include "framework/scenes/scenes_manager.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

// About 40 seconds at 60 frames a second, but about 80 at 30.
constexpr int kPatienceFrames = 2384;

}  // namespace

Task<bool> WaitForWorldData(int mostFrames) {
    for (int frame = 0; frame < mostFrames && !Managers::DataDunmarrow::Instance(); ++frame) co_await NextFrame();
    co_return bool(Managers::DataDunmarrow::Instance());
}

Task<bool> RequireWorldData() {
    if (co_await WaitForWorldData(kPatienceFrames)) co_return true;
    Log::Error("Could not initialize scene!");
    QY::ScenesManager::Instance()->FadeAndLoadScene(Constants::Scenes::Garage, false);
    co_return false;
}

}  // namespace DM
