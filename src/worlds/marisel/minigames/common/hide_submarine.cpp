/*
 * Waits frame by frame for the player controller, then stops and hides the submarine.
 */
#include "worlds/marisel/minigames/common/hide_submarine.h"

#include "worlds/marisel/map/player/player_controller_marisel.h"

namespace WX {
namespace {

constexpr int kMostFramesToWaitForSubmarine = 8000;

}  // namespace

Engine::Routine HideSubmarineAsync() {
    // The count keeps the wait from lasting forever: 8000 frames are about 133 s at 60 a second.
    // The movement is tested afterwards because the wait can end this way too.
    for (int frames = 0; !Manager::PlayerControllerMarisel::Instance() && frames < kMostFramesToWaitForSubmarine;
         ++frames) {
        co_await Engine::NextFrame{};
    }
    const auto movement = Manager::PlayerControllerMarisel::Movement();
    if (!movement) co_return;
    movement->SetAllowTouchMovement(false);
    movement->StopMotorSound();
    if (const auto submarine = Manager::PlayerControllerMarisel::SceneObject()) submarine->SetActive(false);
}

}  // namespace WX
